/*
 * Holds the points of one box in buffers that may leave memory between uses. New points collect in
 * a pending buffer; a rebuild drops the built points marked as removed, appends the pending ones
 * and puts the whole set into level-of-detail order. Attribute values lie in two column stores
 * addressed by row, built points first and pending points after them, so a reorder has to move the
 * stores and the point arrays in step. Activating one buffer can push out another, which is why
 * many methods activate the same buffer more than once.
 */
#include "mox_model/ooc/KxmEpMospt.h"

#include "mox_model/ooc/KxmEpAdditionalData.h"
#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMosptLodOrder.h"
#include "mox_model/ooc/KxmEpPointAttributeSet.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace mox {

namespace {

// Sends a failed activation through MogEpFail, the same path that rejected arguments take.
bool Activate(KxmEpOutOfCoreData& zData)
{
    return zData.Activate() || MogEpFail();
}

// Floats are equal only when ordered and equal.
bool SameFloats(const float* a, const float* b, size_t n)
{
    // A NaN makes the arrays differ even if both hold it at the same place, while 0 and -0 count
    // as equal.
    for (size_t i = 0; i < n; ++i)
        if (!(a[i] == b[i]))
            return false;
    return true;
}

// Compares squared lengths, so no root is needed: (0, 0, 1.01) gives 1.0201 and fails. The negated
// test also rejects NaN. An empty array passes, which lets sets without normals through.
bool UnitLengths(const std::vector<float>& vf)
{
    for (size_t i = 0; i + 2 < vf.size(); i += 3) {
        const float f = vf[i] * vf[i] + vf[i + 1] * vf[i + 1] + vf[i + 2] * vf[i + 2];
        if (!(f >= 0.99f && f <= 1.01f))
            return false;
    }
    return true;
}

// The box is three minima followed by three maxima. The tolerance is absolute: sides of 10, 10 and
// 10.005 pass, 10, 10 and 10.02 do not. A box of size zero passes, one with a NaN fails.
bool CubeBox(const float* af)
{
    for (int a = 0; a < 3; ++a)
        if (!(af[a] <= af[a + 3]))
            return false;
    const float fX = af[3] - af[0];
    return std::fabs(fX - (af[4] - af[1])) <= 0.01f && std::fabs(fX - (af[5] - af[2])) <= 0.01f;
}

// New element i is the old element vnOrder[i], each nWidth values wide. With order 2, 0, 1 and
// width 3, values 6 to 8 move to 0 to 2. An empty array belongs to a property the set does not
// have and stays empty; any other must hold nWidth values per entry of the order, as the copy
// checks no bounds.
template <class T>
void PermuteVector(std::vector<T>& vec, const std::vector<uint32_t>& vnOrder, size_t nWidth)
{
    if (vec.empty())
        return;
    std::vector<T> vecNew(vec.size());
    for (size_t i = 0; i < vnOrder.size(); ++i)
        std::copy_n(vec.begin() + static_cast<std::ptrdiff_t>(vnOrder[i] * nWidth), nWidth,
                    vecNew.begin() + static_cast<std::ptrdiff_t>(i * nWidth));
    vec.swap(vecNew);
}

// Reorders the rows of a store: new row i takes old row vnRows[i]. Removed
// columns stay removed at their index.
bool PermuteStore(KxmEpOutOfCoreAdditionalData& zHolder, const std::vector<uint32_t>& vnRows)
{
    KxmEpAdditionalData* pzStore = zHolder.GetDataForWrite();
    if (pzStore == nullptr)
        return false;
    if (pzStore->GetColumnCount() == 0)
        return true;
    KxmEpAdditionalData zNew;
    for (uint32_t c = 0; c < pzStore->GetColumnCount(); ++c) {
        int32_t iType = 9;
        int32_t nSize = 0;
        if (!pzStore->GetType(c, &iType) || !pzStore->GetValueSize(c, &nSize)) {
            // Adding the column and removing it at once keeps its number taken, so the columns
            // after it keep theirs.
            if (!zNew.AddColumn(c, -1, 1, vnRows.size()) || !zNew.RemoveColumn(c))
                return false;
            continue;
        }
        if (!zNew.AddColumn(c, iType, nSize, vnRows.size()))
            return false;
    }
    // Values of points added since the last rebuild sit in rows past the
    // element count; make them readable before they move.
    uint32_t nRows = pzStore->GetElementCount();
    // The highest row asked for decides: with 10 elements and a row 12 in the list, the store has
    // to grow to 13 rows.
    for (uint32_t iRow : vnRows)
        nRows = std::max(nRows, iRow + 1);
    if (nRows > pzStore->GetElementCount() && !pzStore->Resize(nRows, nRows))
        return false;
    // The rows go into a second store that replaces the first only after the last copy, so a
    // failure on the way leaves the old rows in their old order.
    for (size_t i = 0; i < vnRows.size(); ++i) {
        if (!pzStore->CopyElementTo(zNew, vnRows[i], static_cast<uint32_t>(i)))
            return false;
    }
    *pzStore = std::move(zNew);
    return true;
}

// Undoes a partly written row for ApplyAttributes. nEntries is the number of leading columns that
// were tried. A store that cannot be had is passed over in silence, because the caller is already
// reporting a failure.
void ClearRows(KxmEpOutOfCoreAdditionalData& zHolder, uint64_t iRow, const std::vector<uint32_t>& vnColumns,
               size_t nEntries)
{
    KxmEpAdditionalData* pzStore = zHolder.GetDataForWrite();
    if (pzStore == nullptr)
        return;
    for (size_t i = 0; i < nEntries && i < vnColumns.size(); ++i)
        pzStore->ClearRowValue(iRow, vnColumns[i]);
}

} // namespace

// Both boxes start from afBox, or as zeros without one. From then on they differ in role:
// InsertPoint grows the data cube, and the cell box follows it only in Rebuild. All buffers get
// the same key.
KxmEpMospt::KxmEpMospt(bool bHasNormals, bool bHasColours, const float* afBox, int32_t nKey)
    : m_zPoints(nKey), m_zTyped(nKey), m_pzRaw(new KxmEpOutOfCoreAdditionalData(nKey)), m_bHasNormals(bHasNormals),
      m_bHasColours(bHasColours), m_zPending(nKey), m_zSearch(nKey), m_bCoarseGrid(false), m_nKey(nKey)
{
    for (int i = 0; i < 6; ++i)
        m_afCellBox[i] = m_afDataCube[i] = afBox != nullptr ? afBox[i] : 0.0f;
}

KxmEpMospt::~KxmEpMospt() = default;

// Gives the bytes per value of a type. A result of 0 is both the size of type 0 and the fallback
// for an unknown type, so the return value alone does not tell the two apart; only the error hook
// does.
int32_t KxmEpMospt::GetAttributeTypeSize(int32_t iType)
{
    switch (iType) {
    case 0: return 0;
    case 1: case 3: return 4;
    case 2: case 4: return 8;
    case 5: case 7: return 12;
    case 6: case 8: return 24;
    default: MogCallEpErrorHook(); return 0;
    }
}

// Writes one point's codes and values, the typed store first and then the raw one. The lists run
// parallel to the column lists but may be shorter, and a negative code or a null value means that
// nothing is set there. On failure the columns written so far are cleared, so that the row does
// not keep half of the new values.
bool KxmEpMospt::ApplyAttributes(uint64_t iRow, const KxmEpPointAttributeSet* pzValues)
{
    if (pzValues == nullptr)
        return true;
    const KxmEpPointAttributeSet& z = *pzValues;
    KxmEpAdditionalData* pzTyped = m_zTyped.GetDataForWrite();
    if (pzTyped == nullptr)
        return false;
    for (size_t i = 0; i < z.vnTypedColumns.size(); ++i) {
        const uint32_t c = z.vnTypedColumns[i];
        bool bOk = true;
        if (i < z.vcTypedCodes.size() && z.vcTypedCodes[i] >= 0)
            bOk = pzTyped->SetCode(iRow, c, z.vcTypedCodes[i]);
        if (bOk && i < z.vpTypedValues.size() && z.vpTypedValues[i] != nullptr)
            bOk = pzTyped->SetValue(iRow, c, z.vpTypedValues[i]);
        if (!bOk) {
            // i + 1 takes in the column that failed, since its code may have been set before its
            // value was refused.
            ClearRows(m_zTyped, iRow, z.vnTypedColumns, i + 1);
            return MogEpFail();
        }
    }
    KxmEpAdditionalData* pzRaw = m_pzRaw->GetDataForWrite();
    if (pzRaw == nullptr)
        return false;
    for (size_t j = 0; j < z.vnRawColumns.size(); ++j) {
        const uint32_t c = z.vnRawColumns[j];
        bool bOk = true;
        if (j < z.vcRawCodes.size() && z.vcRawCodes[j] >= 0)
            bOk = pzRaw->SetCode(iRow, c, z.vcRawCodes[j]);
        if (bOk && j < z.vpRawValues.size() && z.vpRawValues[j] != nullptr)
            bOk = pzRaw->SetValue(iRow, c, z.vpRawValues[j]);
        if (!bOk) {
            ClearRows(*m_pzRaw, iRow, z.vnRawColumns, j + 1);
            // By now the typed loop has gone through all its columns, so the whole list is
            // cleared, not just a part.
            ClearRows(m_zTyped, iRow, z.vnTypedColumns, z.vnTypedColumns.size());
            return MogEpFail();
        }
    }
    return true;
}

// Appends to the pending buffer; the point joins the built ones at the next Rebuild. Attributes
// are written before the coordinates, so if they are refused the pending buffer has not changed
// and the next point gets the same row.
bool KxmEpMospt::AddPoint(const float* afPoint, const float* afNormal, const unsigned char* abColour, bool* pbFull,
                          const uint64_t* pnSourceIndex, const KxmEpPointAttributeSet* pzValues)
{
    if (afPoint == nullptr || (m_bHasNormals && afNormal == nullptr) || (m_bHasColours && abColour == nullptr))
        return MogEpFail();
    // The stores are brought in only when there are values for them: a
    // build adds points one by one and must not churn the resident list.
    if (pzValues != nullptr && (!Activate(m_zTyped) || !Activate(*m_pzRaw)))
        return false;
    if (!Activate(m_zPending))
        return false;
    // The row the point will have in the stores: with 100 built and 5 pending points it is 105.
    // Rebuild counts on this numbering when it maps rows.
    const uint64_t iRow = static_cast<uint64_t>(GetPointCount()) + m_zPending.m_vfCoords.size() / 3;
    // Writing to the stores may have pushed the pending buffer out, hence the second activation
    // before anything is appended.
    if (pzValues != nullptr && (!ApplyAttributes(iRow, pzValues) || !Activate(m_zPending)))
        return false;
    std::vector<float>& vfCoords = m_zPending.m_vfCoords;
    vfCoords.push_back(afPoint[0]);
    vfCoords.push_back(afPoint[1]);
    vfCoords.push_back(afPoint[2]);
    if (m_bHasNormals)
        m_zPending.m_vfNormals.insert(m_zPending.m_vfNormals.end(), afNormal, afNormal + 3);
    if (m_bHasColours) {
        std::vector<unsigned char>& vbyColours = m_zPending.m_vbyColours;
        const size_t n = vbyColours.size();
        vbyColours.resize(n + 4);
        std::memcpy(vbyColours.data() + n, abColour, 4);
    }
    // The indices are worth keeping only if each point brings one; Rebuild discards a list that
    // does not cover the set.
    if (pnSourceIndex != nullptr)
        m_zPending.m_vnSourceIndices.push_back(*pnSourceIndex);
    m_zPending.SetModified();
    // Set only once the count goes past FULL_POINT_COUNT, not on reaching it. The point has been
    // added in either case.
    if (pbFull != nullptr)
        *pbFull = m_zPending.m_vfCoords.size() > 3 * static_cast<size_t>(FULL_POINT_COUNT);
    return true;
}

// Adds a point that may lie outside the data cube and grows the cube around it. The work is done
// on a copy that is stored after AddPoint has succeeded, so a failure there changes neither the
// cube nor *pbGrew.
bool KxmEpMospt::InsertPoint(const float* afPoint, const float* afNormal, const unsigned char* abColour,
                             const KxmEpPointAttributeSet* pzValues, bool* pbGrew)
{
    if (afPoint == nullptr || pbGrew == nullptr)
        return MogEpFail();
    // Checked first, so that a rejected point leaves the cube as it was.
    if ((m_bHasNormals && afNormal == nullptr) || (m_bHasColours && abColour == nullptr))
        return MogEpFail();
    float afCube[6];
    std::memcpy(afCube, m_afDataCube, sizeof(afCube));
    bool bGrew = false;
    for (int a = 0; a < 3; ++a) {
        if (afPoint[a] < afCube[a]) {
            afCube[a] = afPoint[a];
            bGrew = true;
        }
        if (afPoint[a] > afCube[a + 3]) {
            afCube[a + 3] = afPoint[a];
            bGrew = true;
        }
    }
    // Stretching single sides leaves a box that is no cube. From 0 to 10 on each axis, the point
    // (14, 5, 5) stretches x to 0 to 14 with half size 7; y and z keep their centre 5 and become
    // -2 to 12.
    if (bGrew) {
        float afC[3], afH[3];
        for (int a = 0; a < 3; ++a) {
            afC[a] = 0.5f * (afCube[a] + afCube[a + 3]);
            afH[a] = 0.5f * (afCube[a + 3] - afCube[a]);
        }
        // The widest axis gives the half size of the other two.
        int iWide = 2;
        // On a tie the later axis wins, which makes no difference because the half sizes are
        // equal.
        if (afH[0] > afH[1] && afH[0] > afH[2])
            iWide = 0;
        else if (afH[1] > afH[2])
            iWide = 1;
        for (int a = 0; a < 3; ++a) {
            // The widest axis keeps its bounds as they are, so the extreme coordinate is not
            // rounded by going through centre and half size.
            if (a == iWide)
                continue;
            afCube[a] = afC[a] - afH[iWide];
            afCube[a + 3] = afC[a] + afH[iWide];
        }
    }
    if (!AddPoint(afPoint, afNormal, abColour, nullptr, nullptr, pzValues))
        return false;
    std::memcpy(m_afDataCube, afCube, sizeof(afCube));
    *pbGrew = bGrew;
    return true;
}

// Rows past the built points address pending ones, in the numbering AddPoint uses. Both stores are
// activated before the first write.
bool KxmEpMospt::SetPointAttributes(uint64_t iRow, const KxmEpPointAttributeSet* pzValues)
{
    if (!Activate(m_zTyped) || !Activate(*m_pzRaw))
        return false;
    return ApplyAttributes(iRow, pzValues);
}

// Deals the pending points out to eight new sets, one per octant of the cell box, which the caller
// receives through apzOctants. It works only on a set that has pending points and no built ones,
// and the points stay in this set as well.
bool KxmEpMospt::SplitIntoOctants(KxmEpMospt** apzOctants)
{
    if (apzOctants == nullptr || !Activate(m_zPending) || !Activate(m_zPoints))
        return MogEpFail();
    const size_t nPending = m_zPending.m_vfCoords.size() / 3;
    if (nPending == 0 || !m_zPoints.m_vnFlags.empty())
        return MogEpFail();
    if (!Activate(m_zPending))
        return false;
    // A copy: the new sets share the key and may push this buffer out, and
    // a failed split leaves the set as it was.
    const KxmEpMosptNodeExPointData& zSource = m_zPending;
    const std::vector<float> vfCoords = zSource.m_vfCoords;
    const std::vector<float> vfNormals = zSource.m_vfNormals;
    const std::vector<unsigned char> vbyColours = zSource.m_vbyColours;
    const std::vector<uint64_t> vnSource = zSource.m_vnSourceIndices;
    // The loops below index these arrays by point, so a length that does not fit must stop the
    // split here.
    if ((m_bHasNormals && vfNormals.size() != 3 * nPending) || (m_bHasColours && vbyColours.size() != 4 * nPending))
        return MogEpFail();
    float afC[3];
    for (int a = 0; a < 3; ++a)
        afC[a] = 0.5f * (m_afCellBox[a] + m_afCellBox[a + 3]);
    std::vector<uint32_t> avnBucket[8];
    for (size_t i = 0; i < nPending; ++i) {
        const float* af = vfCoords.data() + 3 * i;
        // The x axis counts 4, y 2 and z 1. With the centre at (5, 5, 5) the point (7, 5, 6) goes
        // to octant 4 + 0 + 1 = 5. The comparison is strict, so a point on a centre plane falls to
        // the lower side.
        avnBucket[(af[0] > afC[0] ? 4 : 0) + (af[1] > afC[1] ? 2 : 0) + (af[2] > afC[2] ? 1 : 0)].push_back(
            static_cast<uint32_t>(i));
    }
    const bool bSource = vnSource.size() == nPending;
    for (int k = 0; k < 8; ++k) {
        float afBox[6];
        for (int a = 0; a < 3; ++a) {
            // Reads the octant number back by the same weights: k = 5 is upper in x, lower in y
            // and upper in z. The two must agree, or points would lie outside the box of their
            // set.
            const bool bUpper = (k >> (2 - a)) & 1;
            afBox[a] = bUpper ? afC[a] : m_afCellBox[a];
            afBox[a + 3] = bUpper ? m_afCellBox[a + 3] : afC[a];
        }
        KxmEpMospt* pzSet = new KxmEpMospt(m_bHasNormals, m_bHasColours, afBox, m_nKey);
        // Stored before the activation that may fail, so the caller can still reach this set and
        // those made before it. Later entries are then left unwritten.
        apzOctants[k] = pzSet;
        // The octant's points in buffer order, as AddPoint would append them.
        KxmEpMosptNodeExPointData& zTarget = pzSet->m_zPending;
        if (!Activate(zTarget))
            return false;
        const size_t n = avnBucket[k].size();
        zTarget.m_vfCoords.reserve(3 * n);
        zTarget.m_vfNormals.reserve(m_bHasNormals ? 3 * n : 0);
        zTarget.m_vbyColours.reserve(m_bHasColours ? 4 * n : 0);
        zTarget.m_vnSourceIndices.reserve(bSource ? n : 0);
        for (uint32_t i : avnBucket[k]) {
            zTarget.m_vfCoords.insert(zTarget.m_vfCoords.end(), vfCoords.begin() + 3 * i, vfCoords.begin() + 3 * i + 3);
            if (m_bHasNormals)
                zTarget.m_vfNormals.insert(zTarget.m_vfNormals.end(), vfNormals.begin() + 3 * i,
                                           vfNormals.begin() + 3 * i + 3);
            if (m_bHasColours)
                zTarget.m_vbyColours.insert(zTarget.m_vbyColours.end(), vbyColours.begin() + 4 * i,
                                            vbyColours.begin() + 4 * i + 4);
            if (bSource)
                zTarget.m_vnSourceIndices.push_back(vnSource[i]);
        }
        zTarget.SetModified();
    }
    return true;
}

// Closes the gaps of removed points, appends the pending points, then has everything reordered.
// The stores are not compacted along with the point arrays; vnRowMap records the old row of each
// point instead. With 4 built points, number 1 removed and 2 pending, it is 0, 2, 3, 4, 5.
bool KxmEpMospt::Rebuild()
{
    if (!Activate(m_zPoints) || !Activate(m_zPending))
        return false;
    // These refer to the vectors themselves and not to their contents, so they stay usable across
    // the activations further down.
    std::vector<uint32_t>& vnFlags = m_zPoints.m_vnFlags;
    std::vector<float>& vfCoords = m_zPoints.m_vfCoords;
    std::vector<float>& vfNormals = m_zPoints.m_vfNormals;
    std::vector<unsigned char>& vbyColours = m_zPoints.m_vbyColours;
    const size_t nOld = vnFlags.size();
    // Source indices go with their points; left in place they would no
    // longer match the points and the reorder would refuse the set.
    std::vector<uint64_t>& vnSource = m_zPending.m_vnSourceIndices;
    // The list runs over the built points first and the pending ones after them, and is usable
    // only if it covers both.
    const bool bSource = vnSource.size() == nOld + m_zPending.m_vfCoords.size() / 3 && !vnSource.empty();
    std::vector<uint32_t> vnRowMap;
    vnRowMap.reserve(nOld + m_zPending.m_vfCoords.size() / 3);
    size_t nKept = 0;
    for (size_t i = 0; i < nOld; ++i) {
        // Bit 0 is the mark that MarkPointRemoved sets.
        if (vnFlags[i] & 1u)
            continue;
        // nKept never passes i, so a point moving down overwrites only places that have already
        // been read.
        if (nKept != i) {
            vnFlags[nKept] = vnFlags[i];
            std::copy_n(vfCoords.begin() + 3 * i, 3, vfCoords.begin() + 3 * nKept);
            if (vfNormals.size() >= 3 * nOld)
                std::copy_n(vfNormals.begin() + 3 * i, 3, vfNormals.begin() + 3 * nKept);
            if (vbyColours.size() >= 4 * nOld)
                std::copy_n(vbyColours.begin() + 4 * i, 4, vbyColours.begin() + 4 * nKept);
            if (bSource)
                vnSource[nKept] = vnSource[i];
        }
        vnRowMap.push_back(static_cast<uint32_t>(i));
        ++nKept;
    }
    const bool bDropped = nKept != nOld;
    // Points inserted after the build come without a source index: a list
    // that no longer covers every point cannot be matched to them any more.
    if (!vnSource.empty() && !bSource) {
        std::vector<uint64_t>().swap(vnSource);
        m_zPending.SetModified();
    }
    if (bSource && bDropped) {
        // Cuts out the stretch between the kept built points and the pending ones. With 4 built, 3
        // kept and 2 pending, entry 3 goes and the 5 that remain line up with the merged points.
        vnSource.erase(vnSource.begin() + static_cast<std::ptrdiff_t>(nKept),
                       vnSource.begin() + static_cast<std::ptrdiff_t>(nOld));
        m_zPending.SetModified();
    }
    vnFlags.resize(nKept);
    vfCoords.resize(3 * nKept);
    // An array that is empty stays so, as emptiness is how a set without normals or colours is
    // told later.
    if (!vfNormals.empty())
        vfNormals.resize(3 * nKept);
    if (!vbyColours.empty())
        vbyColours.resize(4 * nKept);
    if (bDropped)
        m_zPoints.SetModified();
    // Nothing was dropped or added, so order, levels, cell box and search data still hold.
    if (!bDropped && m_zPending.m_vfCoords.empty())
        return true;

    // The order is computed from the cell box, so it has to take in the grown cube before the
    // pending points are sorted.
    std::memcpy(m_afCellBox, m_afDataCube, sizeof(m_afCellBox));
    if (!Activate(m_zSearch))
        return false;
    // The search data names points by their old positions and is void after a reorder. Swapping
    // with an empty vector also gives the memory back, which clear would not have to do. IsValid
    // takes an empty index list to mean that there is no search data.
    std::vector<uint32_t>().swap(m_zSearch.m_vnPointIndices);
    std::vector<uint32_t>().swap(m_zSearch.m_vnCellEnds);
    std::vector<KxmEpMosptNodeSearchData::CellBlock>().swap(m_zSearch.m_vzCellBlocks);
    std::vector<uint32_t>().swap(m_zSearch.m_vnCellBlockStarts);
    m_zSearch.SetModified();
    // Bringing in the search data may have pushed these two out.
    if (!Activate(m_zPoints) || !Activate(m_zPending))
        return false;
    for (uint32_t& n : vnFlags)
        n &= ~1u;
    const size_t nPending = m_zPending.m_vfCoords.size() / 3;
    for (size_t k = 0; k < nPending; ++k) {
        // The same row that AddPoint wrote the attributes to: nOld built rows, then the pending
        // ones in order.
        vnRowMap.push_back(static_cast<uint32_t>(nOld + k));
        vnFlags.push_back(0);
    }
    vfCoords.insert(vfCoords.end(), m_zPending.m_vfCoords.begin(), m_zPending.m_vfCoords.end());
    if (m_bHasNormals)
        vfNormals.insert(vfNormals.end(), m_zPending.m_vfNormals.begin(), m_zPending.m_vfNormals.end());
    if (m_bHasColours)
        vbyColours.insert(vbyColours.end(), m_zPending.m_vbyColours.begin(), m_zPending.m_vbyColours.end());
    // The source indices stay behind in the pending buffer on purpose; they now belong to the
    // merged points and are reordered with them.
    std::vector<float>().swap(m_zPending.m_vfCoords);
    std::vector<float>().swap(m_zPending.m_vfNormals);
    std::vector<unsigned char>().swap(m_zPending.m_vbyColours);
    m_zPending.SetModified();
    m_zPoints.SetModified();
    return ReorderByLevelOfDetail(vnRowMap);
}

// Computes one order and applies it to all point arrays and both stores. vnRowMap must give the
// store row of each point as the arrays stand now, and the source indices must be absent or
// complete.
bool KxmEpMospt::ReorderByLevelOfDetail(const std::vector<uint32_t>& vnRowMap)
{
    if (!Activate(m_zPoints) || !Activate(m_zPending))
        return false;
    const size_t p = m_zPoints.m_vfCoords.size() / 3;
    const size_t nSource = m_zPending.m_vnSourceIndices.size();
    if (vnRowMap.size() != p || (nSource != 0 && nSource != p))
        return MogEpFail();
    if (p == 0) {
        // An empty set has no order to compute, so only the levels go back to their defaults.
        for (KxmEpMosptLevel& z : m_azLevels)
            z = KxmEpMosptLevel();
        return true;
    }
    std::vector<uint32_t> vnOrder;
    if (!MogEpMosptLodOrder(m_afCellBox, m_zPoints.m_vfCoords.data(), static_cast<uint32_t>(p), vnOrder, m_azLevels))
        return MogEpFail();

    std::vector<uint32_t> vnRows(p);
    // Goes through both maps. If the order puts merged point 3 first and the row map is 0, 2, 3,
    // 4, 5, new row 0 takes its values from old row 4. The point arrays below use vnOrder alone,
    // since they are already compacted.
    for (size_t i = 0; i < p; ++i)
        vnRows[i] = vnRowMap[vnOrder[i]];
    if (!PermuteStore(m_zTyped, vnRows) || !PermuteStore(*m_pzRaw, vnRows))
        return MogEpFail();
    // The stores were the last to be brought in, so the points may have been pushed out again.
    if (!Activate(m_zPoints) || !Activate(m_zPending))
        return false;
    PermuteVector(m_zPoints.m_vfCoords, vnOrder, 3);
    PermuteVector(m_zPoints.m_vfNormals, vnOrder, 3);
    PermuteVector(m_zPoints.m_vbyColours, vnOrder, 4);
    PermuteVector(m_zPoints.m_vnFlags, vnOrder, 1);
    PermuteVector(m_zPending.m_vnSourceIndices, vnOrder, 1);
    m_zPoints.SetModified();
    m_zPending.SetModified();
    return true;
}

// Gives the cell box, so growth through InsertPoint shows here only after a Rebuild.
bool KxmEpMospt::GetBox(float* afBox) const
{
    if (afBox == nullptr)
        return MogEpFail();
    std::memcpy(afBox, m_afCellBox, sizeof(m_afCellBox));
    return true;
}

// The caller provides room for KXM_EP_MOSPT_LEVEL_COUNT entries.
bool KxmEpMospt::GetLevelTable(KxmEpMosptLevel* azLevels) const
{
    if (azLevels == nullptr)
        return MogEpFail();
    std::copy_n(m_azLevels, KXM_EP_MOSPT_LEVEL_COUNT, azLevels);
    return true;
}

// Covers the built points only; without any the call fails with null. The pointer leads into the
// buffer itself, so it must not be kept across a rebuild or the activation of other buffers.
float* KxmEpMospt::GetCoordinates()
{
    if (!Activate(m_zPoints) || m_zPoints.m_vfCoords.empty())
        return MogEpFail(), nullptr;
    return m_zPoints.m_vfCoords.data();
}

float* KxmEpMospt::GetNormals()
{
    if (!m_bHasNormals || !Activate(m_zPoints) || m_zPoints.m_vfNormals.empty())
        return MogEpFail(), nullptr;
    return m_zPoints.m_vfNormals.data();
}

// Marks the buffer before the caller has written anything. Changes made through the pointer of
// GetNormals are not marked.
float* KxmEpMospt::GetNormalsForWrite()
{
    float* af = GetNormals();
    if (af != nullptr)
        m_zPoints.SetModified();
    return af;
}

unsigned char* KxmEpMospt::GetColours()
{
    if (!m_bHasColours || !Activate(m_zPoints) || m_zPoints.m_vbyColours.empty())
        return MogEpFail(), nullptr;
    return m_zPoints.m_vbyColours.data();
}

unsigned char* KxmEpMospt::GetColoursForWrite()
{
    unsigned char* ab = GetColours();
    if (ab != nullptr)
        m_zPoints.SetModified();
    return ab;
}

uint32_t* KxmEpMospt::GetFlags()
{
    if (!Activate(m_zPoints) || m_zPoints.m_vnFlags.empty())
        return MogEpFail(), nullptr;
    return m_zPoints.m_vnFlags.data();
}

uint32_t* KxmEpMospt::GetFlagsForWrite()
{
    uint32_t* an = GetFlags();
    if (an != nullptr)
        m_zPoints.SetModified();
    return an;
}

// The indices live in the pending buffer even though they cover built points too, so that is the
// buffer to activate.
uint64_t* KxmEpMospt::GetSourceIndices()
{
    if (!Activate(m_zPending) || m_zPending.m_vnSourceIndices.empty())
        return MogEpFail(), nullptr;
    return m_zPending.m_vnSourceIndices.data();
}

// A result of 0 means either no indices or a failed activation.
uint64_t KxmEpMospt::GetSourceIndexCount()
{
    return Activate(m_zPending) ? m_zPending.m_vnSourceIndices.size() : 0;
}

void KxmEpMospt::ReleaseSourceIndices()
{
    if (!Activate(m_zPending))
        return;
    std::vector<uint64_t>().swap(m_zPending.m_vnSourceIndices);
    m_zPending.SetModified();
}

uint32_t KxmEpMospt::GetPendingPointCount()
{
    return Activate(m_zPending) ? static_cast<uint32_t>(m_zPending.m_vfCoords.size() / 3) : 0;
}

// The point keeps its place and its row until Rebuild drops it. Pending points cannot be marked,
// as the index is checked against the built ones.
bool KxmEpMospt::MarkPointRemoved(uint32_t iPoint)
{
    if (!Activate(m_zPoints) || iPoint >= m_zPoints.m_vnFlags.size())
        return MogEpFail();
    m_zPoints.m_vnFlags[iPoint] |= 1u;
    m_zPoints.SetModified();
    return true;
}

// Takes the first nCount built points in the order the last rebuild gave them.
bool KxmEpMospt::GetPoints(uint32_t nCount, float* afCoords, float* afNormals, unsigned char* abColours)
{
    // The readers take the count on trust: keep it within the set.
    if (nCount > GetPointCount())
        return MogEpFail();
    return m_zPoints.CopyPoints(nCount, afCoords, afNormals, abColours);
}

bool KxmEpMospt::VisitPoints(uint32_t nCount, uint64_t nUser, KxmEpMosptPointVisitor pfnVisitor)
{
    if (nCount > GetPointCount() || pfnVisitor == nullptr)
        return MogEpFail();
    return m_zPoints.VisitPoints(nCount, nUser, pfnVisitor);
}

// Compares cell box, levels, typed attributes and built points. Raw attributes, pending points,
// source indices, the data cube and the values of the flags play no part. Coordinates and normals
// must match exactly, in the same order.
bool KxmEpMospt::IsEqual(KxmEpMospt& other)
{
    if (&other == this)
        return true;
    if (!SameFloats(m_afCellBox, other.m_afCellBox, 6) || m_bHasNormals != other.m_bHasNormals ||
        m_bHasColours != other.m_bHasColours)
        return false;
    for (int k = 0; k < KXM_EP_MOSPT_LEVEL_COUNT; ++k)
        if (!(m_azLevels[k].fRadius == other.m_azLevels[k].fRadius) || m_azLevels[k].nEnd != other.m_azLevels[k].nEnd)
            return false;
    const KxmEpAdditionalData* pzA = m_zTyped.GetData();
    const KxmEpAdditionalData* pzB = other.m_zTyped.GetData();
    if (pzA == nullptr || pzB == nullptr || !pzA->IsEqual(*pzB))
        return false;
    // Activated without the helper, so a failure counts as unequal and does not go through
    // MogEpFail.
    if (!m_zPoints.Activate() || !other.m_zPoints.Activate())
        return false;
    const KxmEpMosptNodePointData& a = m_zPoints;
    const KxmEpMosptNodePointData& b = other.m_zPoints;
    return a.m_vnFlags.size() == b.m_vnFlags.size() && a.m_vfCoords.size() == b.m_vfCoords.size() &&
           SameFloats(a.m_vfCoords.data(), b.m_vfCoords.data(), a.m_vfCoords.size()) &&
           a.m_vfNormals.size() == b.m_vfNormals.size() &&
           SameFloats(a.m_vfNormals.data(), b.m_vfNormals.data(), a.m_vfNormals.size()) &&
           a.m_vbyColours == b.m_vbyColours;
}

// Goes through one buffer after the other, activating each just before it is read. The point count
// p is kept in a local variable because the later checks need it when the points may already be
// out of memory.
bool KxmEpMospt::IsValid()
{
    if (!CubeBox(m_afCellBox) || !CubeBox(m_afDataCube))
        return MogEpFail();
    if (!Activate(m_zPoints))
        return false;
    const size_t p = m_zPoints.m_vnFlags.size();
    {
        const KxmEpMosptNodePointData& z = m_zPoints;
        if (z.m_vfCoords.size() != 3 * p || (!z.m_vfNormals.empty() && z.m_vfNormals.size() != 3 * p) ||
            !UnitLengths(z.m_vfNormals) || (!z.m_vbyColours.empty() && z.m_vbyColours.size() != 4 * p))
            return MogEpFail();
        for (int k = 0; k < KXM_EP_MOSPT_LEVEL_COUNT; ++k) {
            if (m_azLevels[k].fRadius < 0.0f)
                return MogEpFail();
            // From level to level the radius may not grow and the end may not fall: radii 4, 2, 1
            // with ends 10, 50, 200 pass. Equal neighbours pass as well.
            if (k > 0 && (m_azLevels[k].fRadius > m_azLevels[k - 1].fRadius || m_azLevels[k].nEnd < m_azLevels[k - 1].nEnd))
                return MogEpFail();
        }
        if (GetPointCount() != p)
            return MogEpFail();
    }
    const KxmEpAdditionalData* pzTyped = m_zTyped.GetData();
    const KxmEpAdditionalData* pzRaw = pzTyped != nullptr ? m_pzRaw->GetData() : nullptr;
    if (pzTyped == nullptr || pzRaw == nullptr || !pzTyped->IsValid() || !pzRaw->IsValid())
        return MogEpFail();
    if (!Activate(m_zPoints))
        return false;
    // An array must be filled exactly when its property is on. The test compares empty with the
    // flag, so equal values mean a fault: normals expected but none there, or the reverse.
    if (p > 0 && ((m_zPoints.m_vfNormals.empty() == m_bHasNormals) || (m_zPoints.m_vbyColours.empty() == m_bHasColours)))
        return MogEpFail();
    if (!Activate(m_zPending))
        return false;
    {
        const KxmEpMosptNodeExPointData& z = m_zPending;
        if (z.m_vfCoords.size() % 3 != 0)
            return MogEpFail();
        const size_t q = z.m_vfCoords.size() / 3;
        if ((!z.m_vfNormals.empty() && z.m_vfNormals.size() != 3 * q) || !UnitLengths(z.m_vfNormals) ||
            (!z.m_vbyColours.empty() && z.m_vbyColours.size() != 4 * q))
            return MogEpFail();
        // The same rule for the pending points; with none pending, empty arrays are right in any
        // case.
        if (q > 0 && ((z.m_vfNormals.empty() == m_bHasNormals) || (z.m_vbyColours.empty() == m_bHasColours)))
            return MogEpFail();
    }
    if (!Activate(m_zSearch))
        return false;
    const KxmEpMosptNodeSearchData& s = m_zSearch;
    if (s.m_vnPointIndices.empty())
        return true;
    if (s.m_vnPointIndices.size() != p)
        return MogEpFail();
    // The list has p entries, so if none repeats and none is out of range, each point occurs
    // exactly once.
    std::vector<bool> vbSeen(p, false);
    for (uint32_t i : s.m_vnPointIndices) {
        if (i >= p || vbSeen[i])
            return MogEpFail();
        vbSeen[i] = true;
    }
    // Three planes cut an axis into 4 parts and seven into 8, which gives 4 * 4 * 4 = 64 or 8 * 8
    // * 8 = 512 cells.
    const uint32_t nPlanes = m_bCoarseGrid ? 3 : 7;
    const size_t nCells = m_bCoarseGrid ? 64 : 512;
    if (s.m_vnCellEnds.size() != nCells || s.m_vnCellEnds.back() != p || s.m_vfPlanes.size() != 3 * nPlanes)
        return MogEpFail();
    // The ends are running totals: cell k holds the entries from the end of cell k - 1 up to its
    // own. Equal ends are an empty cell, a falling end is an error.
    for (size_t k = 1; k < nCells; ++k)
        if (s.m_vnCellEnds[k] < s.m_vnCellEnds[k - 1])
            return MogEpFail();
    // The planes lie axis by axis, so in the fine grid those of y are entries 7 to 13. Within an
    // axis they must not descend.
    for (uint32_t a = 0; a < 3; ++a)
        for (uint32_t j = 1; j < nPlanes; ++j)
            if (s.m_vfPlanes[a * nPlanes + j - 1] > s.m_vfPlanes[a * nPlanes + j])
                return MogEpFail();
    return true;
}

// --- attribute columns: straight calls of the two stores --------------------

bool KxmEpMospt::AddTypedAttribute(uint32_t iColumn, int32_t iType)
{
    // The new column gets rows for the built points only; PermuteStore makes up for the pending
    // ones.
    KxmEpAdditionalData* pz = m_zTyped.GetDataForWrite();
    // An unknown type is passed on with size 0, which leaves the decision to AddColumn and keeps
    // GetAttributeTypeSize from calling the error hook.
    const int32_t nSize = iType >= 0 && iType < 9 ? GetAttributeTypeSize(iType) : 0;
    return pz != nullptr && (pz->AddColumn(iColumn, iType, nSize, GetPointCount()) || MogEpFail());
}

bool KxmEpMospt::AddRawAttribute(uint32_t iColumn, int32_t nSize)
{
    KxmEpAdditionalData* pz = m_pzRaw->GetDataForWrite();
    // Raw columns carry type -1 and take their size from the caller instead of from a type.
    return pz != nullptr && (pz->AddColumn(iColumn, -1, nSize, GetPointCount()) || MogEpFail());
}

// A refused column goes through MogEpFail; a store that cannot be had just gives false.
bool KxmEpMospt::RemoveTypedAttribute(uint32_t iColumn)
{
    KxmEpAdditionalData* pz = m_zTyped.GetDataForWrite();
    return pz != nullptr && (pz->RemoveColumn(iColumn) || MogEpFail());
}

bool KxmEpMospt::RemoveRawAttribute(uint32_t iColumn)
{
    KxmEpAdditionalData* pz = m_pzRaw->GetDataForWrite();
    return pz != nullptr && (pz->RemoveColumn(iColumn) || MogEpFail());
}

bool KxmEpMospt::ClearRawAttribute(uint32_t iColumn)
{
    KxmEpAdditionalData* pz = m_pzRaw->GetDataForWrite();
    return pz != nullptr && (pz->ClearColumn(iColumn) || MogEpFail());
}

const uint8_t* KxmEpMospt::GetTypedAttributeValue(uint64_t iRow, uint32_t iColumn)
{
    const KxmEpAdditionalData* pz = m_zTyped.GetData();
    return pz != nullptr ? pz->GetValue(iRow, iColumn) : nullptr;
}

const uint8_t* KxmEpMospt::GetRawAttributeValue(uint64_t iRow, uint32_t iColumn)
{
    const KxmEpAdditionalData* pz = m_pzRaw->GetData();
    return pz != nullptr ? pz->GetValue(iRow, iColumn) : nullptr;
}

// The output is left alone if the store cannot be had, so the caller must test the result before
// using it.
bool KxmEpMospt::GetTypedAttributeSize(uint32_t iColumn, int32_t* pnSize)
{
    const KxmEpAdditionalData* pz = m_zTyped.GetData();
    return pz != nullptr && pnSize != nullptr && pz->GetValueSize(iColumn, pnSize);
}

bool KxmEpMospt::GetRawAttributeSize(uint32_t iColumn, int32_t* pnSize)
{
    const KxmEpAdditionalData* pz = m_pzRaw->GetData();
    return pz != nullptr && pnSize != nullptr && pz->GetValueSize(iColumn, pnSize);
}

bool KxmEpMospt::GetTypedAttributeType(uint32_t iColumn, int32_t* piType)
{
    const KxmEpAdditionalData* pz = m_zTyped.GetData();
    return pz != nullptr && piType != nullptr && pz->GetType(iColumn, piType);
}

uint8_t KxmEpMospt::GetTypedAttributeCode(uint64_t iRow, uint32_t iColumn)
{
    const KxmEpAdditionalData* pz = m_zTyped.GetData();
    // 255 is the answer when the store cannot be had.
    return pz != nullptr ? pz->GetCode(iRow, iColumn) : 255;
}

uint8_t KxmEpMospt::GetRawAttributeCode(uint64_t iRow, uint32_t iColumn)
{
    const KxmEpAdditionalData* pz = m_pzRaw->GetData();
    return pz != nullptr ? pz->GetCode(iRow, iColumn) : 255;
}

// No length comes with the value, so pValue must point to as many bytes as the column's value
// size. Unlike the column calls above, a refusal here is returned without a call of MogEpFail.
bool KxmEpMospt::SetTypedAttributeValue(uint64_t iRow, uint32_t iColumn, const void* pValue)
{
    KxmEpAdditionalData* pz = m_zTyped.GetDataForWrite();
    return pz != nullptr && pz->SetValue(iRow, iColumn, pValue);
}

bool KxmEpMospt::SetRawAttributeValue(uint64_t iRow, uint32_t iColumn, const void* pValue)
{
    KxmEpAdditionalData* pz = m_pzRaw->GetDataForWrite();
    return pz != nullptr && pz->SetValue(iRow, iColumn, pValue);
}

// The code goes to the store as it is. The rule that a negative code means none belongs to
// ApplyAttributes and is not applied here.
bool KxmEpMospt::SetTypedAttributeCode(uint64_t iRow, uint32_t iColumn, int32_t iCode)
{
    KxmEpAdditionalData* pz = m_zTyped.GetDataForWrite();
    return pz != nullptr && pz->SetCode(iRow, iColumn, iCode);
}

bool KxmEpMospt::SetRawAttributeCode(uint64_t iRow, uint32_t iColumn, int32_t iCode)
{
    KxmEpAdditionalData* pz = m_pzRaw->GetDataForWrite();
    return pz != nullptr && pz->SetCode(iRow, iColumn, iCode);
}

} // namespace mox
