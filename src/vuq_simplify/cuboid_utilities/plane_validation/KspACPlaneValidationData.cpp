/*
 * Answers questions about one candidate plane of the cuboid approximation: a coordinate axis, a
 * sign, a point and its 3D and in-plane boxes, backed either by an S-face or by an S-edge. The
 * base class answers from its own members; the S-face item turns to the records kept on its
 * S-face, and the S-edge item works from the S-faces reached through its ST-edges. Axis, sign,
 * point and 3D box are not computed here, so they must be set before a normal, an angle or a box
 * is asked for. Once a plane has moved, UpdateStoredSFacePlaneData carries the new position back
 * to the S-face.
 */
#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

#include "vuq_element/factory/st_ElementIdOrder.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/trial_body/KelElementMarkerAttr.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "mox_utility/base/KxuLocale.h"
#include "vuq_simplify/cuboid_utilities/element_data/KspACElementData.h"
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"
#include "vuq_simplify/cuboid_utilities/plane_validation/st_SFacePlaneDataWithoutExtension.h"
#include "vuq_simplify/cuboid_utilities/planes_edges/KspACPlanesEdges.h"
#include "vuq_simplify/step_removal/ax_GetElementStoredId.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_simplify/cuboid_utilities/plane_validation/KspACPlaneValidationSupport.h"

#include <cinttypes>
#include "vuq_list/ax_ElementType.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_simplify/step_recognition/ax_DebugSFace.h"
#include "vuq_utility/ax_Memory.h"

#include "vecmath/hx_vector.h"

#include <cmath>
#include <cstring>

namespace vuq {

namespace {

// The no-change mark of faces whose plane was moved.
constexpr int ST_ATTR_NO_CHANGE_ELEMENT = 1000099;

using namespace pvd;

// " id " and " Original(stored id) " of a face; what cannot be read is left
// out.
void st_WriteFaceIds(FILE* pzFile, AX_ELEMENT* pzFace)
{
    int32_t iId = 0;
    if (ax_getidx(pzFace, &iId) == 0)
        mog_fprintf(pzFile, " %" PRId32 " ", iId);
    int32_t iStored = 0;
    // A stored id that cannot be read only drops this part of the text; the error stack is then
    // cleared so that writing debug output leaves no error behind for later code.
    if (ax_GetElementStoredId(pzFace, &iStored) == 0)
        mog_fprintf(pzFile, " Original(%" PRId32 ") ", iStored);
    else
        erClear();
}

} // namespace

// One rule for the in-plane box: the cuboid utilities' own.
int Get2DBoxFrom3DAndAxis(const double aadBox[2][3], int eAxis, double ad2DBox[4])
{
    // The leading :: is needed, since the plain name would find this function again. The global
    // one takes the six doubles flat, so aadBox[0] is passed, and a null box goes on as null
    // instead of being indexed.
    return ::Get2DBoxFrom3DAndAxis(aadBox == nullptr ? nullptr : aadBox[0], eAxis, ad2DBox);
}

// ---- base ----

// Values the steps set before reading them start as zeros, so an item
// read too early is wrong but never undefined.
ST_PLANE_VALIDATION_DATA::ST_PLANE_VALIDATION_DATA()
    : m_adPnt{0, 0, 0}, m_aadBndBox{{0, 0, 0}, {0, 0, 0}}, m_aad2DBox{0, 0, 0, 0},
      m_aadOrgBndBox{{0, 0, 0}, {0, 0, 0}}, m_aadOrg2DBox{0, 0, 0, 0}, m_eAxis(0), m_eNeighborAxis(0), m_iSign(1),
      m_adOrgPnt{0, 0, 0}, m_adOrgNormal{0, 0, 0}, m_nPrevClosestPlane(0), m_nNextClosestPlane(0)
{
}

ST_PLANE_VALIDATION_DATA::~ST_PLANE_VALIDATION_DATA() = default;

// Builds the unit axis vector and turns it round for a sign other than 1: axis 2 with sign -1
// gives (0, 0, -1). The axis is used as an index without a test, so callers run st_CheckAxis
// first.
void ST_PLANE_VALIDATION_DATA::SignedNormal(double adNormal[3]) const
{
    st_AxisVector(m_eAxis, adNormal);
    if (m_iSign != 1)
        adNormal[m_eAxis] = -1.0;
}

// An item without an S-face record of its own has nothing to write back, so the base version
// reports success. The S-face item has its own version that does the work.
int ST_PLANE_VALIDATION_DATA::UpdateStoredSFacePlaneData(int) { return 0; }

int ST_PLANE_VALIDATION_DATA::UpdateSFacePlaneRangeByConnectingSFacePlane(const SP_APPROXIMATE_CUBOID_OPTION*)
{
    return 0;
}

bool ST_PLANE_VALIDATION_DATA::IsAdjacentPlane(const ST_PLANE_VALIDATION_DATA&) const { return false; }

// Tells whether one of the original faces has an id above nMaxId, which is the case for faces
// numbered after that limit was taken. With nMaxId 50, ids 12 and 50 are old and 51 is new.
bool ST_PLANE_VALIDATION_DATA::HasNewOriginalFace(int nMaxId) const
{
    // Without a usable limit the answer is yes, even when the item has no original faces at all.
    if (nMaxId < 1)
        return true;
    for (AX_ELEMENT* pzFace : m_vecOrgFace) {
        int32_t iId = 0;
        // A face whose id cannot be read does not count as new; the search goes on with the next
        // one.
        if (ax_getidx(pzFace, &iId) != 0)
            continue;
        if (iId > nMaxId)
            return true;
    }
    return false;
}

bool ST_PLANE_VALIDATION_DATA::IsRelated2Fillet() { return false; }

// The base item keeps no separate unextended box, so it hands out its current point and 3D box.
// The caller's aadBox must have room for all six doubles.
int ST_PLANE_VALIDATION_DATA::GetPlaneDataWithoutExtension(double adPnt[3], double aadBox[2][3])
{
    return KXU_GUARD_RC("GetPlaneDataWithoutExtension", 99, [&] {
        AX_CHECK(adPnt != nullptr && aadBox != nullptr);
        std::memcpy(adPnt, m_adPnt, sizeof(m_adPnt));
        std::memcpy(aadBox, m_aadBndBox, sizeof(m_aadBndBox));
        return 0;
    });
}

// Another name for UpdateStoredSFacePlaneData, so an item that stores something needs to supply
// only that method.
int ST_PLANE_VALIDATION_DATA::StorePlaneData4SBrep(int nDigit) { return UpdateStoredSFacePlaneData(nDigit); }

// Copies the in-plane box as it was last computed by Get2DBox; it is not derived again from the 3D
// box here.
int ST_PLANE_VALIDATION_DATA::GetOriginalPlane2DBoxWithoutExtension(double ad2DBox[4])
{
    return KXU_GUARD_RC("GetOriginalPlane2DBoxWithoutExtension", 99, [&] {
        AX_CHECK(ad2DBox != nullptr);
        std::memcpy(ad2DBox, m_aad2DBox, sizeof(m_aad2DBox));
        return 0;
    });
}

// Describes the item as a plane with its own u, v and normal directions. Each output may be null
// and is then skipped, so a caller can ask for a single value.
int ST_PLANE_VALIDATION_DATA::GetOriginalPlaneData(double adPnt[3], double adUDir[3], double adVDir[3],
                                                   double adNormal[3], double ad2DBox[4])
{
    return KXU_GUARD_RC("GetOriginalPlaneData", 99, [&] {
        st_CheckAxis(m_eAxis);
        // Flipping v with the normal keeps u x v = normal.
        const double dSign = m_iSign == 1 ? 1.0 : -1.0;
        if (adPnt != nullptr)
            std::memcpy(adPnt, m_adPnt, sizeof(m_adPnt));
        if (adUDir != nullptr)
            st_AxisVector(st_PlaneUAxis(m_eAxis), adUDir);
        if (adVDir != nullptr) {
            st_AxisVector(st_PlaneVAxis(m_eAxis), adVDir);
            // st_AxisVector has just put 1.0 in this component and zeros in the others, so
            // overwriting this one entry is enough to turn v round.
            adVDir[st_PlaneVAxis(m_eAxis)] = dSign;
        }
        if (adNormal != nullptr)
            SignedNormal(adNormal);
        if (ad2DBox != nullptr)
            std::memcpy(ad2DBox, m_aad2DBox, sizeof(m_aad2DBox));
        return 0;
    });
}

bool ST_PLANE_VALIDATION_DATA::IsWallFaceGroup() { return false; }

// Angle in radians between the original normal and the signed axis normal, from 0 for the same
// direction to pi for opposite ones. The guard's -1.0 lies outside that range, so a failure can be
// told from a real angle.
double ST_PLANE_VALIDATION_DATA::CalcApxAngleFromOrgPlane()
{
    return KXU_GUARD_RC("CalcApxAngleFromOrgPlane", -1.0, [&] {
        st_CheckAxis(m_eAxis);
        double adNormal[3];
        SignedNormal(adNormal);
        return st_AngleTo(m_adOrgNormal, adNormal);
    });
}

// Derives the in-plane box from the 3D box and the axis. It has to run again after either of them
// changes, or the methods that copy m_aad2DBox hand out the old rectangle.
void ST_PLANE_VALIDATION_DATA::Get2DBox()
{
    KXU_GUARD("Get2DBox", [&] {
        if (Get2DBoxFrom3DAndAxis(m_aadBndBox, m_eAxis, m_aad2DBox) != 0)
            AX_RAISE("Get2DBoxFrom3DAndAxis");
    });
}

// Returns the angle in radians, not a yes or no, so the caller applies its own limit. It measures
// against the positive axis and leaves m_iSign out: an original normal of (0, 0, -1) on axis 2
// gives pi here, while CalcApxAngleFromOrgPlane gives 0 for sign -1.
double ST_PLANE_VALIDATION_DATA::IsLargeDeviationFromOrg()
{
    return KXU_GUARD_RC("IsLargeDeviationFromOrg", -1.0, [&] {
        st_CheckAxis(m_eAxis);
        double adAxis[3];
        st_AxisVector(m_eAxis, adAxis);
        return st_AngleTo(m_adOrgNormal, adAxis);
    });
}

// ---- S-face item ----

ST_PLANE_VALIDATION_DATA_SFACE::ST_PLANE_VALIDATION_DATA_SFACE(AX_ELEMENT* pzSFace) : m_pzSFace(pzSFace) {}

ST_PLANE_VALIDATION_DATA_SFACE::~ST_PLANE_VALIDATION_DATA_SFACE() = default;

int ST_PLANE_VALIDATION_DATA_SFACE::GetType() const { return ST_PVD_TYPE_SFACE; }

// Replaces the plane record of the S-face by one at the item's position, with the item's axis and
// sign. The old record is read first because its in-plane coordinates and box are reused after it
// has been cleared.
int ST_PLANE_VALIDATION_DATA_SFACE::UpdateStoredSFacePlaneData(int nDigit)
{
    return KXU_GUARD_RC("UpdateStoredSFacePlaneData", 99, [&] {
        st_CheckAxis(m_eAxis);
        double adPnt[3], adBox[6];
        if (st_GetSFacePlaneData(m_pzSFace, adPnt, adBox, nullptr, nullptr) != 0)
            AX_RAISE("st_GetSFacePlaneData");
        // Only the coordinate along the axis comes from the item. With axis 2, a stored point (3,
        // 4, 7) and an item at level 9, the point becomes (3, 4, 9). Rounding follows, so that it
        // covers the new level too.
        adPnt[m_eAxis] = m_adPnt[m_eAxis];
        if (st_ClearSFacePlaneData(m_pzSFace) != 0)
            AX_RAISE("st_ClearSFacePlaneData");
        if (st_Round3DCod(nDigit, adPnt) != 0)
            AX_RAISE("st_Round3DCod");
        if (st_SetSFacePlaneData(m_pzSFace, adPnt, adBox, m_eAxis, m_iSign) != 0)
            AX_RAISE("st_SetSFacePlaneData");
        return 0;
    });
}

// Looks in the other item's set of connected S-faces, not in this item's own, so the answer
// depends on that set having been filled.
bool ST_PLANE_VALIDATION_DATA_SFACE::IsAdjacentPlane(const ST_PLANE_VALIDATION_DATA& zOther) const
{
    return zOther.m_setConnectedSFace.count(m_pzSFace) != 0;
}

int ST_PLANE_VALIDATION_DATA_SFACE::DebugElement() { return ax_DebugSFace(m_pzSFace); }

bool ST_PLANE_VALIDATION_DATA_SFACE::IsRelated2Fillet()
{
    return KXU_GUARD_RC("IsRelated2Fillet", false, [&] { return st_IsSFaceRelated2Fillet(m_pzSFace, nullptr); });
}

int ST_PLANE_VALIDATION_DATA_SFACE::GetSurroundingSFaces(int* pnSFace, AX_ELEMENT*** papzSFace)
{
    return ax_GetSFaceAllConnectedSFaces(m_pzSFace, pnSFace, papzSFace);
}

// Reads the unextended data kept for the S-face rather than the item's members, so the result can
// differ from m_adPnt and m_aadBndBox.
int ST_PLANE_VALIDATION_DATA_SFACE::GetPlaneDataWithoutExtension(double adPnt[3], double aadBox[2][3])
{
    return st_GetSFacePlaneDataWithoutExtension(m_pzSFace, adPnt, aadBox == nullptr ? nullptr : aadBox[0]);
}

int ST_PLANE_VALIDATION_DATA_SFACE::MakeTrimmedPlane(AX_ELEMENT* pzBody, double dExtLen, int nDigit, bool bSkipEdgeId,
                                                     AX_ELEMENT** ppzFace)
{
    // The exclusion map lives for this call only, so nothing collected for one plane influences
    // the next.
    ST_SFACE_EXCLUSION_MAP mScratch;
    return st_MakeTrimmedPlane4SFace(m_pzSFace, reinterpret_cast<_AX_BODY*>(pzBody), dExtLen, nDigit, bSkipEdgeId,
                                     &mScratch, nullptr, ppzFace);
}

// Gives the S-faces the item stands on, in two slots. An S-face item fills the first and sets the
// second to null, so callers must test the second before using it.
int ST_PLANE_VALIDATION_DATA_SFACE::GetCoreSFace(AX_ELEMENT* apzOut[2])
{
    return KXU_GUARD_RC("GetCoreSFace", 99, [&] {
        AX_CHECK(apzOut != nullptr);
        apzOut[0] = m_pzSFace;
        apzOut[1] = nullptr;
        return 0;
    });
}

void ST_PLANE_VALIDATION_DATA_SFACE::WriteDebugInfo(FILE* pzFile)
{
    KXU_GUARD("WriteDebugInfo", [&] {
        st_CheckAxis(m_eAxis);
        mog_fprintf(pzFile, " %lf, [SFace: ", m_adPnt[m_eAxis]);
        mog_fprintf(pzFile, "ID=%" PRId32 ", ", st_IdOf(m_pzSFace));
        StElementArray zFace;
        if (ax_GetSFaceAllFace(m_pzSFace, &zFace.n, &zFace.apz, nullptr) != 0)
            AX_RAISE("ax_GetSFaceAllFace");
        if (zFace.n > 0) {
            for (int i = 0; i < zFace.n; ++i)
                st_WriteFaceIds(pzFile, zFace.apz[i]);
        } else {
            // An S-face without faces of its own is described by the faces of the S-edges around
            // it. An S-edge whose faces cannot be read is passed over, since the text is for
            // debugging only.
            for (AX_ELEMENT* pzSEdge : st_SFaceSEdges(m_pzSFace)) {
                StElementArray zSEdgeFace;
                if (st_GetSEdgeFaces(pzSEdge, zSEdgeFace) != 0)
                    continue;
                for (int i = 0; i < zSEdgeFace.n; ++i)
                    st_WriteFaceIds(pzFile, zSEdgeFace.apz[i]);
            }
        }
        mog_fprintf(pzFile, " ] :");
    });
}

// Prefers the box recorded without extension and falls back to the box of the original plane data
// when the first read returns nonzero. The result is then that of the second read.
int ST_PLANE_VALIDATION_DATA_SFACE::GetOriginalPlane2DBoxWithoutExtension(double ad2DBox[4])
{
    if (st_GetSFaceOriginalPlane2DBoxWithoutExtension(m_pzSFace, ad2DBox) == 0)
        return 0;
    return st_GetSFaceOriginalPlaneData(m_pzSFace, nullptr, nullptr, nullptr, nullptr, ad2DBox);
}

int ST_PLANE_VALIDATION_DATA_SFACE::GetOriginalPlaneData(double adPnt[3], double adUDir[3], double adVDir[3],
                                                         double adNormal[3], double ad2DBox[4])
{
    return st_GetSFaceOriginalPlaneData(m_pzSFace, adPnt, adUDir, adVDir, adNormal, ad2DBox);
}

bool ST_PLANE_VALIDATION_DATA_SFACE::IsWallFaceGroup() { return IsSFaceOfWallFaceGroup(m_pzSFace); }

bool ST_PLANE_VALIDATION_DATA_SFACE::IsNoChangeFace()
{
    return IsSFaceOfNoChangeFace(m_pzSFace);
}

// Marks the faces that belong to the S-face with the no-change number. An S-face without faces
// succeeds with nothing marked.
int ST_PLANE_VALIDATION_DATA_SFACE::MarkFaceAsNoChangeElement()
{
    return KXU_GUARD_RC("MarkFaceAsNoChangeElement", 99, [&] {
        StElementArray zFace;
        if (ax_GetSFaceAllFace(m_pzSFace, &zFace.n, &zFace.apz, nullptr) != 0)
            AX_RAISE("ax_GetSFaceAllFace");
        for (int i = 0; i < zFace.n; ++i)
            KelElementMarkerAttr::MarkElement(zFace.apz[i], ST_ATTR_NO_CHANGE_ELEMENT);
        return 0;
    });
}


// ---- S-edge item ----

ST_PLANE_VALIDATION_DATA_SEDGE::ST_PLANE_VALIDATION_DATA_SEDGE() : m_aadRegionBox{{0, 0, 0}, {0, 0, 0}} {}

ST_PLANE_VALIDATION_DATA_SEDGE::ST_PLANE_VALIDATION_DATA_SEDGE(AX_ELEMENT* pzSEdge)
    : m_pzSEdge(pzSEdge), m_aadRegionBox{{0, 0, 0}, {0, 0, 0}}
{
}

int ST_PLANE_VALIDATION_DATA_SEDGE::GetType() const { return ST_PVD_TYPE_SEDGE; }

// An S-edge item touches the other plane as soon as one of the S-faces beside it is in that
// plane's connected set.
bool ST_PLANE_VALIDATION_DATA_SEDGE::IsAdjacentPlane(const ST_PLANE_VALIDATION_DATA& zOther) const
{
    return KXU_GUARD_RC("IsAdjacentPlane", false, [&] {
        for (AX_ELEMENT* pzSFace : st_SEdgeSFaces(m_pzSEdge))
            if (zOther.m_setConnectedSFace.count(pzSFace) != 0)
                return true;
        return false;
    });
}

int ST_PLANE_VALIDATION_DATA_SEDGE::DebugElement() { return 0; }

// Hands out the S-faces beside the S-edge, each once, in an array the caller has to free. The
// count is written even if papzSFace is null, so a caller may ask for the number alone.
int ST_PLANE_VALIDATION_DATA_SEDGE::GetSurroundingSFaces(int* pnSFace, AX_ELEMENT*** papzSFace)
{
    return KXU_GUARD_RC("ST_PLANE_VALIDATION_DATA_SEDGE", 99, [&] {
        AX_CHECK(pnSFace);
        const std::vector<AX_ELEMENT*> vAll = st_SEdgeSFaces(m_pzSEdge);
        // By element id: the caller walks them in this order.
        const st_ElementIdSet setSFace(vAll.begin(), vAll.end());
        *pnSFace = static_cast<int>(setSFace.size());
        // With no S-faces the count is 0 and *papzSFace is left as it was, so the caller should
        // set its pointer to null beforehand.
        if (papzSFace == nullptr || setSFace.empty())
            return 0;
        void* pv = nullptr;
        if (ax_calloc(setSFace.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            AX_RAISE("ax_calloc");
        AX_ELEMENT** apz = static_cast<AX_ELEMENT**>(pv);
        int i = 0;
        for (AX_ELEMENT* pzSFace : setSFace)
            apz[i++] = pzSFace;
        *papzSFace = apz;
        return 0;
    });
}


// Returns -1 and leaves the slots untouched when the S-edge has no S-face or more than two,
// because the result has room for a pair. A single S-face leaves the second slot null.
int ST_PLANE_VALIDATION_DATA_SEDGE::GetCoreSFace(AX_ELEMENT* apzOut[2])
{
    return KXU_GUARD_RC("GetCoreSFace", 99, [&] {
        AX_CHECK(apzOut != nullptr);
        const std::vector<AX_ELEMENT*> vSFace = st_SEdgeSFaces(m_pzSEdge);
        if (vSFace.empty() || vSFace.size() > 2)
            return -1;
        apzOut[0] = vSFace[0];
        apzOut[1] = vSFace.size() == 2 ? vSFace[1] : nullptr;
        return 0;
    });
}

void ST_PLANE_VALIDATION_DATA_SEDGE::WriteDebugInfo(FILE* pzFile)
{
    KXU_GUARD("WriteDebugInfo", [&] {
        st_CheckAxis(m_eAxis);
        mog_fprintf(pzFile, " %lf, [SEdge: ", m_adPnt[m_eAxis]);
        mog_fprintf(pzFile, "ID=%" PRId32 ", ", st_IdOf(m_pzSEdge));
        int eType = -1;
        if (ax_GetSEdgeType(m_pzSEdge, &eType) != 0)
            AX_RAISE("ax_GetSEdgeType");
        // Type 0 is written through its edges, each followed by the faces next to it. For the
        // other types the faces of the S-edge itself are listed.
        if (eType == 0) {
            mog_fprintf(pzFile, " (Sharp Edge) ");
            StElementArray zEdge;
            if (ax_GetSEdgeAllEdge(m_pzSEdge, &zEdge.n, &zEdge.apz, nullptr, nullptr, nullptr) != 0)
                AX_RAISE("ax_GetSEdgeAllEdge");
            for (int i = 0; i < zEdge.n; ++i) {
                int32_t iId = 0;
                if (ax_getidx(zEdge.apz[i], &iId) == 0)
                    mog_fprintf(pzFile, " %" PRId32 " ", iId);
                StElementArray zFace;
                if (ax_GetEdgeAllFace(zEdge.apz[i], &zFace.n, &zFace.apz) != 0)
                    AX_RAISE("ax_GetEdgeAllFace");
                for (int j = 0; j < zFace.n; ++j)
                    if (ax_getidx(zFace.apz[j], &iId) == 0)
                        mog_fprintf(pzFile, " f-%" PRId32 " ", iId);
            }
        } else {
            mog_fprintf(pzFile, " (Fillet) ");
            StElementArray zFace;
            if (st_GetSEdgeFaces(m_pzSEdge, zFace) != 0)
                AX_RAISE("ax_GetSEdgeAllFace");
            for (int i = 0; i < zFace.n; ++i)
                st_WriteFaceIds(pzFile, zFace.apz[i]);
        }
        mog_fprintf(pzFile, " ] :");
    });
}

bool ST_PLANE_VALIDATION_DATA_SEDGE::IsWallFaceGroup() { return false; }

// Measures how far the signed axis normal is from being perpendicular to the original normal.
// Perpendicular directions give pi/2 - pi/2 = 0, equal ones pi/2 and opposite ones -pi/2, so
// unlike the base version the result carries a sign.
double ST_PLANE_VALIDATION_DATA_SEDGE::CalcApxAngleFromOrgPlane()
{
    return KXU_GUARD_RC("CalcApxAngleFromOrgPlane", -1.0, [&] {
        st_CheckAxis(m_eAxis);
        const std::vector<AX_ELEMENT*> vSFace = st_SEdgeSFaces(m_pzSEdge);
        if (vSFace.size() != 2)
            AX_RAISE("Internal error");
        bool bHasNormal = false;
        // The normals read here only show that at least one of the two S-faces has original plane
        // data; the angle below is taken from m_adOrgNormal.
        for (AX_ELEMENT* pzSFace : vSFace) {
            double adNormal[3];
            if (st_GetSFaceOriginalPlaneData(pzSFace, nullptr, nullptr, nullptr, adNormal, nullptr) == 0)
                bHasNormal = true;
        }
        if (!bHasNormal)
            AX_RAISE("Internal error");
        double adNormal[3];
        SignedNormal(adNormal);
        return M_PI / 2 - st_AngleTo(m_adOrgNormal, adNormal);
    });
}

// Gives the plane axis of the first S-face beside the S-edge. The guard is handed m_eAxis as its
// fallback, so a failure yields the item's own axis and not an error code.
int ST_PLANE_VALIDATION_DATA_SEDGE::GetNeighborSFaceNormalDir()
{
    return KXU_GUARD_RC("GetNeighborSFaceNormalDir", m_eAxis, [&] {
        const std::vector<AX_ELEMENT*> vSFace = st_SEdgeSFaces(m_pzSEdge);
        if (vSFace.size() != 2)
            AX_RAISE("Internal error");
        int eAxis = -1;
        if (st_GetSFacePlaneData(vSFace[0], nullptr, nullptr, &eAxis, nullptr) != 0)
            AX_RAISE("st_GetSFacePlaneData");
        return eAxis;
    });
}

} // namespace vuq
