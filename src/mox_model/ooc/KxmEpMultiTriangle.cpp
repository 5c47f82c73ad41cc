// Hot path of the triangle storage: optimised in every build type, so that
// debug builds still handle meshes of a million triangles in seconds.
#if defined(__GNUC__) && !defined(__clang__) && !defined(__OPTIMIZE__)
#pragma GCC optimize("O2")
#endif
#include "mox_model/ooc/KxmEpMultiTriangle.h"

#include "mox_model/ooc/KxmEpAdditionalData.h"
#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMultiTrianglePrimitiveVisitor.h"
#include "mox_model/ooc/KxmEpPrimitiveId.h"
#include "mox_model/ooc/KxmEpSection.h"
#include "vecmath/hx_matrix.h"

#include <algorithm>
#include <limits>

namespace mox {

namespace {

// Entries per page of the number-to-identifier tables. A lookup takes the page as number / PAGE
// and the slot as number % PAGE, so every page must have this same length.
constexpr int64_t PAGE = 65536;
// Indexed by kind: 0 vertex, 1 edge, 2 triangle. The strings are the keys by which an existing
// work column is found again, so a changed spelling would miss a column stored under the old one.
const char* const s_aacNumberingName[3] = {"KxmVertexSequentialIndex", "KxmEdgeSequentialIndex",
                                           "KxmTriangleSequentialIndex"};
// The edge entry stays empty because normals are attached for kinds 0 and 2 only.
const char* const s_aacNormalName[3] = {"VertexNormalForPHOldInterfce", "", "TriangleNormalForPHOldInterfce"};

} // namespace

// Numbering and tables start stale, so the first query builds them. The normal columns start at 0,
// which is no "none" marker: m_abNormalsOn alone tells whether they mean anything.
KxmEpMultiTriangle::KxmEpMultiTriangle()
    : m_fVertexSearchRadius(0.0f), m_nVertexSearchCount(0), m_fTriangleSearchRadius(0.0f), m_nTriangleSearchCount(0),
      m_bSequentialUsed(false), m_aiNumberingColumn{-1, -1, -1}, m_abNumberingStale{true, true, true},
      m_abTableStale{true, true, true}, m_abNormalsOn{false, false, false}, m_aiNormalColumn{0, 0, 0}
{
}

KxmEpMultiTriangle::~KxmEpMultiTriangle() = default;

bool KxmEpMultiTriangle::OnCreate()
{
    return true;
}

// Compares the section containers only; the numbering tables, stale flags and normal flags of this
// class take no part.
bool KxmEpMultiTriangle::IsEqualTo(const KxmEpMultiTriangle& other) const
{
    return KxmEpMultiSection::IsEqualTo(other);
}

bool KxmEpMultiTriangle::IsValid() const
{
    // A built table must have a slot for each primitive of its kind; an empty one has not been
    // built and passes. Pages are equally long, so the first page's size times the page count is
    // the capacity.
    for (uint32_t k = 0; k < 3; ++k) {
        const std::vector<std::vector<int64_t>>& v = m_avTable[k];
        if (!v.empty() && static_cast<int64_t>(v.front().size() * v.size()) < CountByKind(k))
            return false;
    }
    return KxmEpMultiTriangleBaseWithIterativeAccess::IsValid();
}

int64_t KxmEpMultiTriangle::CountByKind(uint32_t nKind) const
{
    return nKind == KXM_EP_VERTEX ? CountVertices() : nKind == KXM_EP_EDGE ? CountEdges() : CountTriangles();
}

bool KxmEpMultiTriangle::FinishBuild()
{
    return m_bValid || MogEpFail();
}

// ---- iteration -----------------------------------------------------------------------------

bool KxmEpMultiTriangle::IsPresent(uint32_t nKind, int64_t iId) const
{
    return IsPresentPrimitive(nKind, iId);
}

bool KxmEpMultiTriangle::IsValidVertex(int64_t iVertex) const
{
    return IsPresentPrimitive(KXM_EP_VERTEX, iVertex);
}

// Primitive order: the split tree below each leaf in pre-order, the leaves
// in index order.
int64_t KxmEpMultiTriangle::NextOfKind(uint32_t nKind, int64_t iCursor) const
{
    return NextPrimitive(nKind, iCursor);
}

// NextOfKind looks past its cursor, so identifier 0 has to be tested by itself or it would be
// skipped.
int64_t KxmEpMultiTriangle::FirstVertex() const
{
    return IsPresent(KXM_EP_VERTEX, 0) ? 0 : NextOfKind(KXM_EP_VERTEX, 0);
}

int64_t KxmEpMultiTriangle::NextVertex(int64_t iVertex) const
{
    return NextOfKind(KXM_EP_VERTEX, iVertex);
}

int64_t KxmEpMultiTriangle::FirstEdge() const
{
    return IsPresent(KXM_EP_EDGE, 0) ? 0 : NextOfKind(KXM_EP_EDGE, 0);
}

int64_t KxmEpMultiTriangle::NextEdge(int64_t iEdge) const
{
    return NextOfKind(KXM_EP_EDGE, iEdge);
}

int64_t KxmEpMultiTriangle::FirstTriangle() const
{
    return IsPresent(KXM_EP_TRIANGLE, 0) ? 0 : NextOfKind(KXM_EP_TRIANGLE, 0);
}

int64_t KxmEpMultiTriangle::NextTriangle(int64_t iTriangle) const
{
    return NextOfKind(KXM_EP_TRIANGLE, iTriangle);
}

bool KxmEpMultiTriangle::GetVertexCoord(int64_t iVertex, float* afPoint) const
{
    return GetVertexPosition(iVertex, afPoint);
}

bool KxmEpMultiTriangle::GetTriangleVertices(int64_t iTriangle, int64_t* aiVertex) const
{
    return GetTriangleVertexIds(iTriangle, aiVertex, true);
}

// ---- sequential numbering -----------------------------------------------------------------------

bool KxmEpMultiTriangle::SequentialIndexOf(uint32_t nKind, int64_t iId, int64_t* piIndex)
{
    if (piIndex == nullptr)
        return false;
    // Set before anything is built, so that ResetSequentialIndex also does its work after a build
    // that failed halfway.
    m_bSequentialUsed = true;
    // The first query after a change numbers the whole kind in one walk; later ones only read the
    // column.
    if (m_abNumberingStale[nKind]) {
        int32_t iColumn = -1;
        // A column already there under this name is reused and its values overwritten. The width
        // of 8 bytes matches the int64_t written below.
        if (!FindWorkColumn(nKind, s_aacNumberingName[nKind], &iColumn) &&
            !AddWorkColumn(nKind, s_aacNumberingName[nKind], 8, &iColumn))
            return MogEpFail();
        m_aiNumberingColumn[nKind] = iColumn;
        // Numbers follow the walk, not the identifiers' values: if it yields 1, 2 and 32769, they
        // get 0, 1 and 2.
        int64_t n = 0;
        for (int64_t i = IsPresent(nKind, 0) ? 0 : NextOfKind(nKind, 0); i < GetEndId(); i = NextOfKind(nKind, i)) {
            // Only the element named: a vertex copy is not a primitive.
            if (!WriteElement(1, nKind, i, false, [&](KxmEpAdditionalData& z, uint64_t iRow) {
                    return z.SetValue(iRow, static_cast<uint32_t>(iColumn), &n);
                }))
                return MogEpFail();
            ++n;
        }
        // Cleared only after the full walk; a failure above leaves the kind stale and the next
        // query starts over.
        m_abNumberingStale[nKind] = false;
    }
    // An identifier that is not present fails here before its column value is read.
    if (!IsPresent(nKind, iId) || !GetWorkValue(nKind, iId, m_aiNumberingColumn[nKind], piIndex))
        return MogEpFail();
    return true;
}

bool KxmEpMultiTriangle::PrimitiveOfSequentialIndex(uint32_t nKind, int64_t iIndex, int64_t* piId)
{
    if (piId == nullptr)
        return false;
    m_bSequentialUsed = true;
    // The table is the inverse of the numbering column but has its own stale flag, so either
    // direction can be used without building the other.
    if (m_abTableStale[nKind]) {
        const int64_t c = CountByKind(nKind);
        std::vector<std::vector<int64_t>>& vTable = m_avTable[nKind];
        // The extra page covers the remainder and keeps the table non-empty for a count of 0. With
        // 70001 primitives there are two pages, and number 70000 lies in page 1, slot 4464.
        vTable.assign(static_cast<size_t>(c / PAGE + 1), std::vector<int64_t>(static_cast<size_t>(PAGE), -1));
        int64_t j = 0;
        // The same walk as in SequentialIndexOf, so both directions agree. The bound j < c keeps
        // writes inside the pages allocated from the count.
        for (int64_t i = IsPresent(nKind, 0) ? 0 : NextOfKind(nKind, 0); i < GetEndId() && j < c;
             i = NextOfKind(nKind, i), ++j)
            vTable[static_cast<size_t>(j / PAGE)][static_cast<size_t>(j % PAGE)] = i;
        m_abTableStale[nKind] = false;
    }
    // Numbers past the present primitives name nothing.
    if (iIndex < 0 || iIndex >= CountByKind(nKind))
        return MogEpFail();
    *piId = m_avTable[nKind][static_cast<size_t>(iIndex / PAGE)][static_cast<size_t>(iIndex % PAGE)];
    return true;
}

bool KxmEpMultiTriangle::GetSequentialIndexOfVertex(int64_t i, int64_t* p) { return SequentialIndexOf(0, i, p); }
bool KxmEpMultiTriangle::GetSequentialIndexOfEdge(int64_t i, int64_t* p) { return SequentialIndexOf(1, i, p); }
bool KxmEpMultiTriangle::GetSequentialIndexOfTriangle(int64_t i, int64_t* p) { return SequentialIndexOf(2, i, p); }
bool KxmEpMultiTriangle::GetVertexOfSequentialIndex(int64_t n, int64_t* p) { return PrimitiveOfSequentialIndex(0, n, p); }
bool KxmEpMultiTriangle::GetEdgeOfSequentialIndex(int64_t n, int64_t* p) { return PrimitiveOfSequentialIndex(1, n, p); }
bool KxmEpMultiTriangle::GetTriangleOfSequentialIndex(int64_t n, int64_t* p)
{
    return PrimitiveOfSequentialIndex(2, n, p);
}

void KxmEpMultiTriangle::ResetSequentialIndex()
{
    // Edits call this through OnPrimitiveOrderChange, so a mesh whose numbers were never asked for
    // pays nothing.
    if (!m_bSequentialUsed)
        return;
    // Finds or adds the column for all three kinds, even if only one was queried.
    for (int k = 2; k >= 0; --k) {
        const uint32_t nKind = static_cast<uint32_t>(k);
        int32_t iColumn = -1;
        if (!FindWorkColumn(nKind, s_aacNumberingName[k], &iColumn) &&
            !AddWorkColumn(nKind, s_aacNumberingName[k], 8, &iColumn)) {
            MogCallEpErrorHook();
            // Leaves only the column loop. The flags below are still set, and a stale kind looks
            // its column up again on the next query.
            break;
        }
        m_aiNumberingColumn[k] = iColumn;
    }
    for (int k = 0; k < 3; ++k) {
        m_abNumberingStale[k] = true;
        m_abTableStale[k] = true;
        // Swapping with a temporary releases the pages' memory, which clear() would not promise.
        std::vector<std::vector<int64_t>>().swap(m_avTable[k]);
    }
}

// ---- normals ----------------------------------------------------------------------------------

bool KxmEpMultiTriangle::AttachNormals(uint32_t nKind)
{
    m_abNormalsOn[nKind] = true;
    int32_t iColumn = -1;
    // Attaching again finds the existing column by name instead of adding a second. 12 bytes hold
    // the three floats of a normal.
    if (!FindWorkColumn(nKind, s_aacNormalName[nKind], &iColumn) &&
        !AddWorkColumn(nKind, s_aacNormalName[nKind], 12, &iColumn))
        return false;
    m_aiNormalColumn[nKind] = iColumn;
    return true;
}

bool KxmEpMultiTriangle::DetachNormals(uint32_t nKind)
{
    // Detaching what is not attached returns false and removes no column.
    if (!m_abNormalsOn[nKind])
        return false;
    m_abNormalsOn[nKind] = false;
    return RemoveWorkColumn(nKind, m_aiNormalColumn[nKind]);
}

bool KxmEpMultiTriangle::AttachVertexNormals() { return AttachNormals(0); }
bool KxmEpMultiTriangle::AttachTriangleNormals() { return AttachNormals(2); }
bool KxmEpMultiTriangle::DetachVertexNormals() { return DetachNormals(0); }
bool KxmEpMultiTriangle::DetachTriangleNormals() { return DetachNormals(2); }

bool KxmEpMultiTriangle::SetVertexNormal(int64_t iVertex, const float* afNormal)
{
    // The flag is tested before the column index is used, since that index is meaningless while
    // normals are off.
    return afNormal != nullptr && m_abNormalsOn[0] && SetWorkValue(0, iVertex, m_aiNormalColumn[0], afNormal);
}

bool KxmEpMultiTriangle::SetTriangleNormal(int64_t iTriangle, const float* afNormal)
{
    return afNormal != nullptr && m_abNormalsOn[2] && SetWorkValue(2, iTriangle, m_aiNormalColumn[2], afNormal);
}

bool KxmEpMultiTriangle::GetVertexNormal(int64_t iVertex, float* afNormal) const
{
    // The pointer test comes first: an element without a stored value gives false, and
    // GetWorkValue is not called.
    return afNormal != nullptr && m_abNormalsOn[0] && GetWorkValuePointer(0, iVertex, m_aiNormalColumn[0]) != nullptr &&
           GetWorkValue(0, iVertex, m_aiNormalColumn[0], afNormal);
}

bool KxmEpMultiTriangle::GetTriangleNormal(int64_t iTriangle, float* afNormal) const
{
    return afNormal != nullptr && m_abNormalsOn[2] &&
           GetWorkValuePointer(2, iTriangle, m_aiNormalColumn[2]) != nullptr &&
           GetWorkValue(2, iTriangle, m_aiNormalColumn[2], afNormal);
}

bool KxmEpMultiTriangle::UnsetVertexNormal(int64_t iVertex)
{
    // An identifier whose section does not exist gives false before the column is touched.
    return m_abNormalsOn[0] && GetSection(SectionOf(iVertex)) != nullptr &&
           ClearWorkValue(0, iVertex, m_aiNormalColumn[0]);
}

bool KxmEpMultiTriangle::UnsetTriangleNormal(int64_t iTriangle)
{
    return m_abNormalsOn[2] && GetSection(SectionOf(iTriangle)) != nullptr &&
           ClearWorkValue(2, iTriangle, m_aiNormalColumn[2]);
}

// ---- degenerate triangles ---------------------------------------------------------------------

bool KxmEpMultiTriangle::HasDegenerateTriangle() const
{
    for (int64_t t = FirstTriangle(); t < GetEndId(); t = NextTriangle(t)) {
        int64_t ai[3];
        // Corners are resolved to primary vertices, so two copies of one vertex compare equal.
        if (!GetTriangleVertexIds(t, ai, true)) {
            MogCallEpErrorHook();
            // A triangle that cannot be read counts as degenerate: the answer is true, after the
            // failure hook.
            return true;
        }
        if (ai[0] == ai[1] || ai[1] == ai[2] || ai[0] == ai[2])
            return true;
    }
    return false;
}

bool KxmEpMultiTriangle::RemoveDegenerateTriangles()
{
    // Collected first and deleted afterwards, because a deletion changes the primitive order that
    // the walk depends on.
    std::vector<int64_t> vDegenerate;
    for (int64_t t = FirstTriangle(); t < GetEndId(); t = NextTriangle(t)) {
        int64_t ai[3];
        if (!GetTriangleVertexIds(t, ai, true))
            return MogEpFail();
        if (ai[0] == ai[1] || ai[1] == ai[2] || ai[0] == ai[2])
            vDegenerate.push_back(t);
    }
    for (int64_t t : vDegenerate) {
        ResetSequentialIndex();
        // A failure stops here; triangles deleted before it stay deleted.
        if (!DeleteTriangle(t))
            return MogEpFail();
    }
    return true;
}

// ---- copies and transformation ------------------------------------------------------------------

void KxmEpMultiTriangle::CopyPrimitivesFrom(const KxmEpMultiTriangle& other)
{
    CopyMultiSectionFrom(other);
    // The copy starts as if never numbered: the next query finds or adds its column and numbers
    // afresh.
    m_bSequentialUsed = false;
    for (int k = 0; k < 3; ++k) {
        m_abNumberingStale[k] = m_abTableStale[k] = true;
        std::vector<std::vector<int64_t>>().swap(m_avTable[k]);
        // Normals are off after a copy, so they must be attached again before they can be set or
        // read.
        m_abNormalsOn[k] = false;
    }
    ResetChangeRecord();
}

void KxmEpMultiTriangle::TransformCoordinates(const double* adTransform)
{
    PrepareForTransform();
    for (KxmEpSection* pzSection : m_vpzSection) {
        // Starts at 1 because local vertex 0 is a placeholder. There is no test for vertex copies,
        // so they move along with their primaries.
        for (size_t v = 1; v < pzSection->m_vVertex.size(); ++v) {
            if (pzSection->m_vVertex[v].iEdge == KXM_EP_ID_DELETED)
                continue;
            // The fourth component 1 lets the matrix's last column act as a translation: with the
            // identity and 5 in adTransform[3], (1, 2, 3) becomes (6, 2, 3).
            double adIn[4] = {0.0, 0.0, 0.0, 1.0};
            for (size_t j = 0; j < 3; ++j)
                adIn[j] = m_bFloat ? pzSection->m_vfPosition[3 * v + j] : pzSection->m_vdPosition[3 * v + j];
            double adOut[4] = {0.0, 0.0, 0.0, 0.0};
            // adOut[3] is not used afterwards, so there is no division by it and the matrix should
            // be affine.
            hxMtxPrd(4, 4, 1, adTransform, adIn, adOut);
            for (size_t j = 0; j < 3; ++j) {
                // Two separate tests, not an either-or: storage with both float and double
                // positions gets both updated from the same result.
                if (m_bFloat)
                    pzSection->m_vfPosition[3 * v + j] = static_cast<float>(adOut[j]);
                if (HasDoubleCoordinates())
                    pzSection->m_vdPosition[3 * v + j] = adOut[j];
            }
        }
    }
    // Runs once, after the last section has its new positions.
    FinishSections();
}

} // namespace mox
