// Readers of the fillet-face and chamfer-face attributes. The record is
// read and checked as a whole before any output is written: a count below
// 0, or related elements that are not the face, the side attributes and at
// most two end edges, refuse the record.
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/st_FeatureAttrRecord.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

namespace {

// A fillet-face or chamfer-face record as read.
struct st_FaceRecord {
    // Index layout that the rest of the file relies on: the face at 0, then the side-1 attributes,
    // the side-2 attributes, and last the end edges. With 2 and 1 side parts and both end edges
    // the list has 6 entries: face 0, side 1 at 1 and 2, side 2 at 3, ends at 4 and 5.
    std::vector<AX_ELEMENT*> vpzElement;
    // Read as long in one call from data entry 0. The two counts in the middle are used only after
    // st_CountRelations has checked them; direction and convexity are passed on unchecked.
    long aiHead[4] = {0, 0, 0, 0}; // direction, side-1 count, side-2 count, convexity
    // Fillet: radii and arc angle, displacements, smallest arc angle,
    // points. Chamfer: widths, angles, leg lengths.
    double adReal[3] = {0.0, 0.0, 0.0};
    // The first members after the counts serve fillet records and those from adWidth on serve
    // chamfer records. Each reader fills only its own group, so the other group keeps its zero
    // defaults.
    double adDisplacement[2] = {0.0, 0.0};
    // Stays at -1.0 for records of three data entries, and the fillet reader hands that value out
    // as it is.
    double dMinArcAngle = -1.0;
    double adMinPoint[3] = {0.0, 0.0, 0.0};
    double adMaxPoint[3] = {0.0, 0.0, 0.0};
    // Decides twice: how many data entries the record must have, and later whether the two points
    // are written to the caller.
    bool bExtended = false;
    double adWidth[2] = {0.0, 0.0};
    double adAngle[4] = {0.0, 0.0, 0.0, 0.0};
    double adLegLength[4] = {0.0, 0.0, 0.0, 0.0};
    // These three counts are valid only after st_CountRelations returned true; until then they
    // must not be used to index vpzElement.
    int nSide1 = 0;
    int nSide2 = 0;
    int nEnd = 0;
};

// The part counts and the end count from the related elements; false when
// a count is below 0 or the end count lies outside 0..2.
bool st_CountRelations(st_FaceRecord* pz)
{
    // Needs vpzElement and aiHead filled already, so both readers call it as their last step.
    pz->nSide1 = static_cast<int>(pz->aiHead[1]);
    pz->nSide2 = static_cast<int>(pz->aiHead[2]);
    // Tested one by one before the subtraction: a negative count would raise the computed number
    // of end edges and could hide behind a larger count on the other side.
    if (pz->nSide1 < 0 || pz->nSide2 < 0)
        return false;
    // The number of end edges is not stored, it is what remains of the list. Six elements with
    // counts 2 and 1 give 6 - 1 - 2 - 1 = 2. The size is cast to a signed type first, so that an
    // empty list gives a value below 0 and is refused instead of wrapping round to a huge number.
    const long nEnd = static_cast<long>(pz->vpzElement.size()) - 1 - pz->nSide1 - pz->nSide2;
    if (nEnd < 0 || nEnd > 2)
        return false;
    // Past this point the list holds at least 1 + nSide1 + nSide2 elements, which is what keeps
    // the later index arithmetic inside the vector.
    pz->nEnd = static_cast<int>(nEnd);
    return true;
}

// Fills *pz step by step, so after a failure it is partly filled and must be dropped. The callers
// use a local record and return at once, which keeps half-read data away from their outputs.
int st_ReadFilletFace(const char* acName, AX_ELEMENT* pzAttr, st_FaceRecord* pz)
{
    if (pzAttr == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int iType = 0;
    if (!sprec::GetType(pzAttr, &iType))
        return ax_Fail(acName, 11, "ax_GetAttrType");
    // All three fillet-face kinds pass here, whichever public function was called. The public
    // names differ in the error name and in the outputs they offer, not in the kinds they accept.
    if (iType != SP_ATTR_TYPE_FILLET_FACE && iType != SP_ATTR_TYPE_NON_TARGET_FILLET_FACE &&
        iType != SP_ATTR_TYPE_EXTENDED_FILLET_FACE)
        return ax_Fail(acName, 12, "Illegal attribute type!");
    if (!sprec::GetElements(pzAttr, &pz->vpzElement))
        return ax_Fail(acName, 21, "ax_GetAttrAllElements");
    pz->bExtended = iType == SP_ATTR_TYPE_EXTENDED_FILLET_FACE;
    int nData = 0;
    // The length must match exactly: 6 entries for the extended kind, 3 for the other two. The
    // check comes before the reads, so entries 3 to 5 are only asked for when the record has them.
    if (ax_GetAttrDataLen(pzAttr, &nData) != 0 || nData != (pz->bExtended ? 6 : 3))
        return ax_Fail(acName, 31, "st_IsAttrDataLengthOk");
    // Entry 0 holds the four integers, entry 1 the smallest radius, largest radius and largest arc
    // angle, entry 2 the two displacements. The chain stops at the first entry that fails, and
    // every such failure ends in the same code 32.
    bool bRead = sprec::ReadIntegers(pzAttr, 0, 4, pz->aiHead) && sprec::ReadReals(pzAttr, 1, 3, pz->adReal) &&
                 sprec::ReadReals(pzAttr, 2, 2, pz->adDisplacement);
    if (bRead && pz->bExtended)
        bRead = sprec::ReadReals(pzAttr, 3, 1, &pz->dMinArcAngle) && sprec::ReadReals(pzAttr, 4, 3, pz->adMinPoint) &&
                sprec::ReadReals(pzAttr, 5, 3, pz->adMaxPoint);
    if (!bRead)
        return ax_Fail(acName, 32, "ax_GetAttrData");
    if (!st_CountRelations(pz))
        return ax_Fail(acName, 33, "internal error");
    return 0;
}

// Follows the same steps as the fillet reader, but it takes a single kind with a fixed length and
// gives each data entry a failure code of its own.
int st_ReadChamferFace(const char* acName, AX_ELEMENT* pzAttr, st_FaceRecord* pz)
{
    if (pzAttr == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int iType = 0;
    if (!sprec::GetType(pzAttr, &iType))
        return ax_Fail(acName, 11, "ax_GetAttrType");
    if (iType != SP_ATTR_TYPE_CHAMFER_FACE)
        return ax_Fail(acName, 12, "Illegal attribute type!");
    if (!sprec::GetElements(pzAttr, &pz->vpzElement))
        return ax_Fail(acName, 21, "ax_GetAttrAllElements");
    int nData = 0;
    if (ax_GetAttrDataLen(pzAttr, &nData) != 0)
        return ax_Fail(acName, 31, "ax_GetAttrDataLen");
    if (nData != 6)
        return ax_Fail(acName, 32, "Illegal attribute data");
    // Targets for data entries 1 to 5, two reals each. The four angles and the four leg lengths
    // are each spread over two entries, so the second half goes to offset 2 of the same array. The
    // order here is the order of the entries in the record and must not change.
    double* const aadPair[5] = {pz->adWidth, pz->adAngle, pz->adAngle + 2, pz->adLegLength, pz->adLegLength + 2};
    if (!sprec::ReadIntegers(pzAttr, 0, 4, pz->aiHead))
        return ax_Fail(acName, 33, "ax_GetAttrData");
    for (int i = 0; i < 5; ++i) {
        // Entry i + 1 fails with code 34 + i: the second pair of angles is entry 3, read at i = 2,
        // and reports 36.
        if (!sprec::ReadReals(pzAttr, i + 1, 2, aadPair[i]))
            return ax_Fail(acName, 34 + i, "ax_GetAttrData");
    }
    if (!st_CountRelations(pz))
        return ax_Fail(acName, 41, "internal error");
    return 0;
}

// Frees an array handed out unless released.
class st_Array {
public:
    // Copying is deleted because two holders of one array would both free it.
    st_Array() = default;
    st_Array(const st_Array&) = delete;
    st_Array& operator=(const st_Array&) = delete;
    ~st_Array()
    {
        // ax_free takes the address of a void pointer, so the array pointer goes through a local
        // one. After Release() the member is null and the array given away is not touched here.
        void* pv = m_apz;
        ax_free(&pv);
    }
    // Gives the allocating call the address to fill. Use it on an empty holder only, since an
    // array already held would be overwritten without being freed.
    AX_ELEMENT*** Out() { return &m_apz; }
    AX_ELEMENT** Release()
    {
        // Passes ownership to the caller by clearing the member, so the destructor no longer frees
        // the array.
        AX_ELEMENT** apz = m_apz;
        m_apz = nullptr;
        return apz;
    }

private:
    AX_ELEMENT** m_apz = nullptr;
};

// The (first, last) uv curves of the side attributes from iFirst on.
bool st_ReadSideParts(const st_FaceRecord& z, int iFirst, int nPart, std::vector<AX_ELEMENT*>* pvpz)
{
    // Appends two handles for each part, so part i of a side is found at 2 * i and 2 * i + 1 in
    // the array handed out. A side with no parts appends nothing and succeeds.
    for (int i = 0; i < nPart; ++i) {
        AX_ELEMENT* pzFirst = nullptr;
        AX_ELEMENT* pzLast = nullptr;
        // The index stays in range because st_CountRelations has already matched both counts
        // against the size of the list.
        if (sp_GetInfoFilletFaceSideAttr(z.vpzElement.at(static_cast<size_t>(iFirst + i)), &pzFirst, &pzLast) != 0)
            return false;
        pvpz->push_back(pzFirst);
        pvpz->push_back(pzLast);
    }
    return true;
}

// The side arrays asked for (side 1 allocation iAlloc1, reads and side 2
// allocation 42) and the end edges; nothing written on failure.
int st_HandOutRelations(const char* acName, const st_FaceRecord& z, int iAlloc1, AX_ELEMENT*** papzSide1Part,
                        AX_ELEMENT*** papzSide2Part, AX_ELEMENT* apzEndEdge[2])
{
    // Both holders live until the end of the function. If side 2 fails after side 1 was allocated,
    // the destructor of zSide1 frees that array and the caller never sees it.
    st_Array zSide1;
    st_Array zSide2;
    // A side that is not asked for is skipped altogether: its attributes are not read, so they
    // cannot make the call fail.
    if (papzSide1Part != nullptr) {
        std::vector<AX_ELEMENT*> vpz;
        if (!st_ReadSideParts(z, 1, z.nSide1, &vpz))
            return ax_Fail(acName, 42, "sp_GetInfoFilletFaceSideAttr");
        if (!sprec::HandOut(vpz, zSide1.Out()))
            return ax_Fail(acName, iAlloc1, "ax_calloc");
    }
    if (papzSide2Part != nullptr) {
        std::vector<AX_ELEMENT*> vpz;
        // Side 2 starts behind the face and all side-1 attributes; with nSide1 = 2 that is index
        // 3.
        if (!st_ReadSideParts(z, 1 + z.nSide1, z.nSide2, &vpz))
            return ax_Fail(acName, 42, "sp_GetInfoFilletFaceSideAttr");
        if (!sprec::HandOut(vpz, zSide2.Out()))
            return ax_Fail(acName, 42, "ax_calloc");
    }
    // Nothing below can fail, and for that reason the outputs are written only from here on. A new
    // step that can fail belongs above this line.
    if (papzSide1Part != nullptr)
        *papzSide1Part = zSide1.Release();
    if (papzSide2Part != nullptr)
        *papzSide2Part = zSide2.Release();
    if (apzEndEdge != nullptr) {
        // Both slots are cleared first, so with a single end edge slot 1 reads null and with none
        // both do.
        apzEndEdge[0] = nullptr;
        apzEndEdge[1] = nullptr;
        const size_t iFirstEnd = static_cast<size_t>(1 + z.nSide1 + z.nSide2);
        for (int i = 0; i < z.nEnd; ++i)
            apzEndEdge[i] = z.vpzElement[iFirstEnd + static_cast<size_t>(i)];
    }
    return 0;
}

// T is deduced from both arguments and the two must agree. This is why the callers cast long
// values to int and give the null pointer an explicit element type.
template <class T>
void st_Put(T* pt, T t)
{
    if (pt != nullptr)
        *pt = t;
}

// Writes the outputs that fillet and chamfer faces share. It cannot fail and is called only after
// st_HandOutRelations succeeded.
void st_PutHead(const st_FaceRecord& z, AX_ELEMENT** ppzFace, int* piDir, int* pnSide1Part, int* pnSide2Part,
                int* piConvexity)
{
    st_Put(ppzFace, z.vpzElement.empty() ? static_cast<AX_ELEMENT*>(nullptr) : z.vpzElement[0]);
    st_Put(piDir, static_cast<int>(z.aiHead[0]));
    st_Put(pnSide1Part, z.nSide1);
    st_Put(pnSide2Part, z.nSide2);
    st_Put(piConvexity, static_cast<int>(z.aiHead[3]));
}

// Every output of the fillet-face reader; a null output is skipped.
int st_GetInfoFilletFace(const char* acName, AX_ELEMENT* pzFilletFace, AX_ELEMENT** ppzFace, int* piCircularDir,
                         double* pdMinRadius, double* pdMaxRadius, double adMinRadiusPoint[3],
                         double adMaxRadiusPoint[3], double* pdMinArcAngle, double* pdMaxArcAngle,
                         double* pdDisplacement1, double* pdDisplacement2, int* pnSide1Part,
                         AX_ELEMENT*** papzSide1Part, int* pnSide2Part, AX_ELEMENT*** papzSide2Part,
                         AX_ELEMENT* apzEndEdge[2], int* piConvexity)
{
    st_FaceRecord z;
    if (const int iRc = st_ReadFilletFace(acName, pzFilletFace, &z))
        return iRc;
    // Must stay the last step that can fail. Once it returns 0 the caller owns the side arrays,
    // and a failure after it would return an error along with arrays the caller does not expect.
    if (const int iRc = st_HandOutRelations(acName, z, 41, papzSide1Part, papzSide2Part, apzEndEdge))
        return iRc;
    st_PutHead(z, ppzFace, piCircularDir, pnSide1Part, pnSide2Part, piConvexity);
    st_Put(pdMinRadius, z.adReal[0]);
    st_Put(pdMaxRadius, z.adReal[1]);
    st_Put(pdMaxArcAngle, z.adReal[2]);
    st_Put(pdDisplacement1, z.adDisplacement[0]);
    st_Put(pdDisplacement2, z.adDisplacement[1]);
    st_Put(pdMinArcAngle, z.dMinArcAngle);
    // The extended flag is part of the loop condition, so for the other kinds the caller's point
    // arrays are left untouched instead of being filled with the zero defaults.
    for (int i = 0; i < 3 && z.bExtended; ++i) {
        if (adMinRadiusPoint != nullptr)
            adMinRadiusPoint[i] = z.adMinPoint[i];
        if (adMaxRadiusPoint != nullptr)
            adMaxRadiusPoint[i] = z.adMaxPoint[i];
    }
    return 0;
}

// Mirrors the fillet version with the same order: read, hand out the relations, then the plain
// values.
int st_GetInfoChamferFace(const char* acName, AX_ELEMENT* pzChamferFace, AX_ELEMENT** ppzFace, int* piDir,
                          double adWidth[2], double adAngle[4], double adLegLength[4], int* pnSide1Part,
                          AX_ELEMENT*** papzSide1Part, int* pnSide2Part, AX_ELEMENT*** papzSide2Part,
                          AX_ELEMENT* apzEndEdge[2], int* piConvexity)
{
    st_FaceRecord z;
    if (const int iRc = st_ReadChamferFace(acName, pzChamferFace, &z))
        return iRc;
    if (const int iRc = st_HandOutRelations(acName, z, 41, papzSide1Part, papzSide2Part, apzEndEdge))
        return iRc;
    st_PutHead(z, ppzFace, piDir, pnSide1Part, pnSide2Part, piConvexity);
    // One loop serves arrays of different length: the angles and leg lengths have four values, the
    // widths only two, hence the extra test on i.
    for (int i = 0; i < 4; ++i) {
        if (adWidth != nullptr && i < 2)
            adWidth[i] = z.adWidth[i];
        if (adAngle != nullptr)
            adAngle[i] = z.adAngle[i];
        if (adLegLength != nullptr)
            adLegLength[i] = z.adLegLength[i];
    }
    return 0;
}

} // namespace

int sp_GetInfoFilletFaceAttr2(AX_ELEMENT* pzFilletFace, AX_ELEMENT** ppzFace, int* piCircularDir, double* pdMinRadius,
                              double* pdMaxRadius, double* pdMaxArcAngle, double* pdDisplacement1,
                              double* pdDisplacement2, int* pnSide1Part, AX_ELEMENT*** papzSide1Part,
                              int* pnSide2Part, AX_ELEMENT*** papzSide2Part, AX_ELEMENT* apzEndEdge[2],
                              int* piConvexity)
{
    // The three null arguments are the two radius points and the smallest arc angle. An extended
    // record is accepted here too, but these fields of it are not reported.
    return st_GetInfoFilletFace("sp_GetInfoFilletFaceAttr2", pzFilletFace, ppzFace, piCircularDir, pdMinRadius,
                                pdMaxRadius, nullptr, nullptr, nullptr, pdMaxArcAngle, pdDisplacement1,
                                pdDisplacement2, pnSide1Part, papzSide1Part, pnSide2Part, papzSide2Part, apzEndEdge,
                                piConvexity);
}

int sp_GetInfoFilletFaceAttr(AX_ELEMENT* pzFilletFace, AX_ELEMENT** ppzFace, int* piCircularDir, double* pdMinRadius,
                             double* pdMaxRadius, double* pdMaxArcAngle, int* pnSide1Part,
                             AX_ELEMENT*** papzSide1Part, int* pnSide2Part, AX_ELEMENT*** papzSide2Part,
                             AX_ELEMENT* apzEndEdge[2])
{
    // Displacements and convexity are dropped as well; the record is checked just as strictly as
    // for the fuller readers.
    return st_GetInfoFilletFace("sp_GetInfoFilletFaceAttr", pzFilletFace, ppzFace, piCircularDir, pdMinRadius,
                                pdMaxRadius, nullptr, nullptr, nullptr, pdMaxArcAngle, nullptr, nullptr, pnSide1Part,
                                papzSide1Part, pnSide2Part, papzSide2Part, apzEndEdge, nullptr);
}

int sp_GetInfoNonTargetFilletFaceAttr(AX_ELEMENT* pzFilletFace, AX_ELEMENT** ppzFace, int* piCircularDir,
                                      double* pdMinRadius, double* pdMaxRadius, double* pdMaxArcAngle,
                                      double* pdDisplacement1, double* pdDisplacement2, int* pnSide1Part,
                                      AX_ELEMENT*** papzSide1Part, int* pnSide2Part, AX_ELEMENT*** papzSide2Part,
                                      AX_ELEMENT* apzEndEdge[2], int* piConvexity)
{
    return st_GetInfoFilletFace("sp_GetInfoNonTargetFilletFaceAttr", pzFilletFace, ppzFace, piCircularDir,
                                pdMinRadius, pdMaxRadius, nullptr, nullptr, nullptr, pdMaxArcAngle, pdDisplacement1,
                                pdDisplacement2, pnSide1Part, papzSide1Part, pnSide2Part, papzSide2Part, apzEndEdge,
                                piConvexity);
}

int sp_GetInfoExtendedFilletFaceAttr(AX_ELEMENT* pzFilletFace, AX_ELEMENT** ppzFace, int* piCircularDir,
                                     double* pdMinRadius, double* pdMaxRadius, double adMinRadiusPoint[3],
                                     double adMaxRadiusPoint[3], double* pdMinArcAngle, double* pdMaxArcAngle,
                                     double* pdDisplacement1, double* pdDisplacement2, int* pnSide1Part,
                                     AX_ELEMENT*** papzSide1Part, int* pnSide2Part, AX_ELEMENT*** papzSide2Part,
                                     AX_ELEMENT* apzEndEdge[2], int* piConvexity)
{
    return st_GetInfoFilletFace("sp_GetInfoExtendedFilletFaceAttr", pzFilletFace, ppzFace, piCircularDir,
                                pdMinRadius, pdMaxRadius, adMinRadiusPoint, adMaxRadiusPoint, pdMinArcAngle,
                                pdMaxArcAngle, pdDisplacement1, pdDisplacement2, pnSide1Part, papzSide1Part,
                                pnSide2Part, papzSide2Part, apzEndEdge, piConvexity);
}

int sp_GetInfoChamferFaceAttr(AX_ELEMENT* pzChamferFace, AX_ELEMENT** ppzFace, int* piDir, double adWidth[2],
                              double adAngle[4], double adLegLength[4], int* pnSide1Part, AX_ELEMENT*** papzSide1Part,
                              int* pnSide2Part, AX_ELEMENT*** papzSide2Part, AX_ELEMENT* apzEndEdge[2])
{
    // The final null is the convexity, which this variant has no output for.
    return st_GetInfoChamferFace("sp_GetInfoChamferFaceAttr", pzChamferFace, ppzFace, piDir, adWidth, adAngle,
                                 adLegLength, pnSide1Part, papzSide1Part, pnSide2Part, papzSide2Part, apzEndEdge,
                                 nullptr);
}

int sp_GetInfoChamferFaceAttr2(AX_ELEMENT* pzChamferFace, AX_ELEMENT** ppzFace, int* piDir, double adWidth[2],
                               double adAngle[4], double adLegLength[4], int* pnSide1Part,
                               AX_ELEMENT*** papzSide1Part, int* pnSide2Part, AX_ELEMENT*** papzSide2Part,
                               AX_ELEMENT* apzEndEdge[2], int* piConvexity)
{
    return st_GetInfoChamferFace("sp_GetInfoChamferFaceAttr2", pzChamferFace, ppzFace, piDir, adWidth, adAngle,
                                 adLegLength, pnSide1Part, papzSide1Part, pnSide2Part, papzSide2Part, apzEndEdge,
                                 piConvexity);
}
