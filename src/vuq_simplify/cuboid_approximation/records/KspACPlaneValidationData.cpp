/*
 * Describes one axis-aligned plane of the approximation through a shared base and two kinds of
 * item, one standing on an S-face and one on an S-edge. The plane is held as an axis number, a
 * sign, a point and a 3D box; Get2DBox derives the in-plane box from the 3D one, so it has to run
 * before that box is read. The S-face item answers from its own S-face, while the S-edge item
 * first collects the S-faces at its ST-edges. Failures raise inside a guard, which turns them into
 * the method's failure value: 99, false or -1.0.
 */
#include "vuq_simplify/cuboid_approximation/records/KspACPlaneValidationData.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/trial_body/KelElementMarkerAttr.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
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

// An element array handed out by a kernel reader, freed on every way out.
struct StElementArray {
    // The reader fills both fields through their addresses. Copying is disabled because two owners
    // would free the same array.
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    StElementArray() = default;
    StElementArray(const StElementArray&) = delete;
    StElementArray& operator=(const StElementArray&) = delete;
    ~StElementArray()
    {
        // ax_free takes the address of a void pointer, hence the local copy.
        void* pv = apz;
        ax_free(&pv);
    }
};

// eAxis is used as an index, so it must be 0, 1 or 2; run st_CheckAxis first where the value comes
// from outside. Axis 1 gives (0, 1, 0).
void st_AxisVector(int eAxis, double adOut[3])
{
    adOut[0] = adOut[1] = adOut[2] = 0.0;
    adOut[eAxis] = 1.0;
}

// Raises, so a guarded caller returns its failure value instead of indexing outside an array of
// three.
void st_CheckAxis(int eAxis)
{
    if (eAxis < 0 || eAxis > 2)
        AX_RAISE("Internal error");
}

// The ST-edges of an S-edge, each with its S-face.
std::vector<AX_ELEMENT*> st_SEdgeSFaces(AX_ELEMENT* pzSEdge)
{
    // The result has one entry per ST-edge in the reader's order, and repeats are kept:
    // GetCoreSFace relies on that count, while GetSurroundingSFaces removes them itself.
    StElementArray zSTEdge;
    if (ax_GetSEdgeAllSTEdge(pzSEdge, &zSTEdge.n, &zSTEdge.apz) != 0)
        AX_RAISE("ax_GetSEdgeAllSTEdge");
    std::vector<AX_ELEMENT*> vSFace;
    for (int i = 0; i < zSTEdge.n; ++i) {
        AX_ELEMENT* pzSFace = nullptr;
        if (ax_GetSTEdgeSFace(zSTEdge.apz[i], &pzSFace) != 0)
            AX_RAISE("ax_GetSTEdgeSFace");
        vSFace.push_back(pzSFace);
    }
    return vSFace;
}

// Radians between two directions under the zero-length tolerance of the
// current model.
double st_AngleTo(const double adA[3], const double adB[3])
{
    // Read on each call, so the angle follows the model that is current now.
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        AX_RAISE("ax_GetTol");
    double dAngle = 0.0;
    if (hxVecRad(adTol[1], adA, adB, &dAngle) != 0)
        AX_RAISE("hxVecRad");
    return dAngle;
}

} // namespace

// Drops the coordinate along eAxis and writes u and v of the first corner, then u and v of the
// second. The corners are not sorted, so the result is lower then upper only if the input is. With
// u = 0 and v = 1, the box (1, 2, 3) to (4, 5, 6) becomes 1, 2, 4, 5.
int Get2DBoxFrom3DAndAxis(const double aadBox[2][3], int eAxis, double ad2DBox[4])
{
    return KXU_GUARD_RC("Get2DBoxFrom3DAndAxis", 99, [&] {
        AX_CHECK(aadBox != nullptr && ad2DBox != nullptr);
        st_CheckAxis(eAxis);
        const int u = st_PlaneUAxis(eAxis);
        const int v = st_PlaneVAxis(eAxis);
        ad2DBox[0] = aadBox[0][u];
        ad2DBox[1] = aadBox[0][v];
        ad2DBox[2] = aadBox[1][u];
        ad2DBox[3] = aadBox[1][v];
        return 0;
    });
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

// Only a sign of 1 means the plus direction; any other value gives minus. Axis 2 with sign -1
// yields (0, 0, -1). m_eAxis is not tested here, so the guarded callers check it beforehand.
void ST_PLANE_VALIDATION_DATA::SignedNormal(double adNormal[3]) const
{
    st_AxisVector(m_eAxis, adNormal);
    if (m_iSign != 1)
        adNormal[m_eAxis] = -1.0;
}

// The base has nothing to update and reports success.
int ST_PLANE_VALIDATION_DATA::UpdateStoredSFacePlaneData(int) { return 0; }

int ST_PLANE_VALIDATION_DATA::UpdateSFacePlaneRangeByConnectingSFacePlane(const SP_APPROXIMATE_CUBOID_OPTION*)
{
    return 0;
}

bool ST_PLANE_VALIDATION_DATA::IsAdjacentPlane(const ST_PLANE_VALIDATION_DATA&) const { return false; }

// Tells whether one of the original faces has an id above nMaxId. The comparison is strict: with
// nMaxId 100, ids 40 and 100 give false, 40 and 101 give true.
bool ST_PLANE_VALIDATION_DATA::HasNewOriginalFace(int nMaxId) const
{
    // A limit below 1 counts as no limit known: the answer is true even when there are no original
    // faces.
    if (nMaxId < 1)
        return true;
    for (AX_ELEMENT* pzFace : m_vecOrgFace) {
        int32_t iId = 0;
        // A face whose id cannot be read is passed over, so a failed read alone does not make the
        // item count as new.
        if (ax_getidx(pzFace, &iId) != 0)
            continue;
        if (iId > nMaxId)
            return true;
    }
    return false;
}

bool ST_PLANE_VALIDATION_DATA::IsRelated2Fillet() { return false; }

// Copies the stored point and 3D box as they are. Both outputs are required here, whereas
// GetOriginalPlaneData lets a caller leave some out.
int ST_PLANE_VALIDATION_DATA::GetPlaneDataWithoutExtension(double adPnt[3], double aadBox[2][3])
{
    return KXU_GUARD_RC("GetPlaneDataWithoutExtension", 99, [&] {
        AX_CHECK(adPnt != nullptr && aadBox != nullptr);
        std::memcpy(adPnt, m_adPnt, sizeof(m_adPnt));
        std::memcpy(aadBox, m_aadBndBox, sizeof(m_aadBndBox));
        return 0;
    });
}

// Passes nDigit on and returns the update's own code.
int ST_PLANE_VALIDATION_DATA::StorePlaneData4SBrep(int nDigit) { return UpdateStoredSFacePlaneData(nDigit); }

bool ST_PLANE_VALIDATION_DATA::IsIntersectingOriginalPlanes(AX_ELEMENT*)
{
    AX_NOT_AVAILABLE("IsIntersectingOriginalPlanes");
    return false;
}

bool ST_PLANE_VALIDATION_DATA::IsIntersectingOriginalFaces(AX_ELEMENT*)
{
    AX_NOT_AVAILABLE("IsIntersectingOriginalFaces");
    return false;
}

bool ST_PLANE_VALIDATION_DATA::st_IsIntersectingInFaceRegion(AX_ELEMENT*, const SP_APPROXIMATE_CUBOID_OPTION*,
                                                             AX_ELEMENT*, int, const double*)
{
    AX_NOT_AVAILABLE("st_IsIntersectingInFaceRegion");
    return false;
}

int ST_PLANE_VALIDATION_DATA::GetOriginalPlane2DBoxWithoutExtension(double ad2DBox[4])
{
    return KXU_GUARD_RC("GetOriginalPlane2DBoxWithoutExtension", 99, [&] {
        AX_CHECK(ad2DBox != nullptr);
        std::memcpy(ad2DBox, m_aad2DBox, sizeof(m_aad2DBox));
        return 0;
    });
}

// Builds a right-handed frame from m_eAxis and m_iSign; the point and box are m_adPnt and
// m_aad2DBox, and m_adOrgPnt and m_adOrgNormal are not used. A null output is skipped, so callers
// ask only for what they need. For axis 2 with u = 0, v = 1 and sign -1, u is (1, 0, 0), v is (0,
// -1, 0) and the normal (0, 0, -1), which is u x v.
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
            // Replaces the 1.0 just written, so v turns over together with the normal.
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

double ST_PLANE_VALIDATION_DATA::CalcApxAngleFromOrgPlane()
{
    return KXU_GUARD_RC("CalcApxAngleFromOrgPlane", -1.0, [&] {
        st_CheckAxis(m_eAxis);
        double adNormal[3];
        SignedNormal(adNormal);
        return st_AngleTo(m_adOrgNormal, adNormal);
    });
}

// Must be called again whenever m_aadBndBox or m_eAxis changes, or m_aad2DBox keeps the old
// extent. There is no return code, so a failure leaves as a raise.
void ST_PLANE_VALIDATION_DATA::Get2DBox()
{
    KXU_GUARD("Get2DBox", [&] {
        if (Get2DBoxFrom3DAndAxis(m_aadBndBox, m_eAxis, m_aad2DBox) != 0)
            AX_RAISE("Get2DBoxFrom3DAndAxis");
    });
}

// Returns an angle in radians, not a yes or no: the caller compares it with a limit of its own and
// has to tell the failure value -1.0 apart.
double ST_PLANE_VALIDATION_DATA::IsLargeDeviationFromOrg()
{
    return KXU_GUARD_RC("IsLargeDeviationFromOrg", -1.0, [&] {
        st_CheckAxis(m_eAxis);
        double adAxis[3];
        // Takes the plus direction of the axis and leaves m_iSign out, unlike
        // CalcApxAngleFromOrgPlane.
        st_AxisVector(m_eAxis, adAxis);
        return st_AngleTo(m_adOrgNormal, adAxis);
    });
}

// ---- S-face item ----

ST_PLANE_VALIDATION_DATA_SFACE::ST_PLANE_VALIDATION_DATA_SFACE(AX_ELEMENT* pzSFace) : m_pzSFace(pzSFace) {}

ST_PLANE_VALIDATION_DATA_SFACE::~ST_PLANE_VALIDATION_DATA_SFACE() = default;

int ST_PLANE_VALIDATION_DATA_SFACE::GetType() const { return ST_PVD_TYPE_SFACE; }

// The stored plane data of S-faces is kept by the cuboid utilities, which
// are not built yet.
int ST_PLANE_VALIDATION_DATA_SFACE::UpdateStoredSFacePlaneData(int)
{
    return AX_NOT_AVAILABLE("UpdateStoredSFacePlaneData");
}

int ST_PLANE_VALIDATION_DATA_SFACE::UpdateSFacePlaneRangeByConnectingSFacePlane(const SP_APPROXIMATE_CUBOID_OPTION*)
{
    return AX_NOT_AVAILABLE("UpdateSFacePlaneRangeByConnectingSFacePlane");
}

// Looks only in the other item's set of connected S-faces, which must be filled beforehand; an
// empty set gives false. This item's own set is not consulted, so swapping the two items can
// change the answer.
bool ST_PLANE_VALIDATION_DATA_SFACE::IsAdjacentPlane(const ST_PLANE_VALIDATION_DATA& zOther) const
{
    return zOther.m_setConnectedSFace.count(m_pzSFace) != 0;
}

int ST_PLANE_VALIDATION_DATA_SFACE::DebugElement() { return ax_DebugSFace(m_pzSFace); }

bool ST_PLANE_VALIDATION_DATA_SFACE::IsRelated2Fillet()
{
    AX_NOT_AVAILABLE("IsRelated2Fillet");
    return false;
}

// The reader's return code goes out unchanged, so a failure here need not be 99.
int ST_PLANE_VALIDATION_DATA_SFACE::GetSurroundingSFaces(int* pnSFace, AX_ELEMENT*** papzSFace)
{
    return ax_GetSFaceAllConnectedSFaces(m_pzSFace, pnSFace, papzSFace);
}

int ST_PLANE_VALIDATION_DATA_SFACE::StoreFace2Divide(const ST_PLANE_VALIDATION_DATA&, int, ST_FACE_DIV_MAP*, bool)
{
    return AX_NOT_AVAILABLE("StoreFace2Divide");
}

int ST_PLANE_VALIDATION_DATA_SFACE::GetPlaneDataWithoutExtension(double*, double (*)[3])
{
    return AX_NOT_AVAILABLE("GetPlaneDataWithoutExtension");
}

int ST_PLANE_VALIDATION_DATA_SFACE::MakeTrimmedPlane(AX_ELEMENT*, double, int, bool, AX_ELEMENT**)
{
    return AX_NOT_AVAILABLE("MakeTrimmedPlane");
}

int ST_PLANE_VALIDATION_DATA_SFACE::StoreOriginalFace() { return AX_NOT_AVAILABLE("StoreOriginalFace"); }

int ST_PLANE_VALIDATION_DATA_SFACE::StoreConnectedSFace(int) { return AX_NOT_AVAILABLE("StoreConnectedSFace"); }

// An S-face item has one core S-face, itself. The second slot is set to null so that callers can
// treat it like an S-edge item with one side.
int ST_PLANE_VALIDATION_DATA_SFACE::GetCoreSFace(AX_ELEMENT* apzOut[2])
{
    return KXU_GUARD_RC("GetCoreSFace", 99, [&] {
        AX_CHECK(apzOut != nullptr);
        apzOut[0] = m_pzSFace;
        apzOut[1] = nullptr;
        return 0;
    });
}

void ST_PLANE_VALIDATION_DATA_SFACE::WriteDebugInfo(FILE*) { AX_NOT_AVAILABLE("WriteDebugInfo"); }

int ST_PLANE_VALIDATION_DATA_SFACE::GetOriginalPlane2DBoxWithoutExtension(double*)
{
    return AX_NOT_AVAILABLE("GetOriginalPlane2DBoxWithoutExtension");
}

int ST_PLANE_VALIDATION_DATA_SFACE::GetOriginalPlaneData(double*, double*, double*, double*, double*)
{
    return AX_NOT_AVAILABLE("GetOriginalPlaneData");
}

// Which S-faces make the wall-face group is decided by the cuboid
// utilities, not built yet: no S-face counts as one, and the refusal is
// recorded.
bool ST_PLANE_VALIDATION_DATA_SFACE::IsWallFaceGroup()
{
    AX_NOT_AVAILABLE("IsSFaceOfWallFaceGroup");
    return false;
}

// One marked face is enough to hold the whole S-face. False also comes back after a failed read,
// which the result alone does not show.
bool ST_PLANE_VALIDATION_DATA_SFACE::IsNoChangeFace()
{
    return KXU_GUARD_RC("IsSFaceOfNoChangeFace", false, [&] {
        StElementArray zFace;
        if (ax_GetSFaceAllFace(m_pzSFace, &zFace.n, &zFace.apz, nullptr) != 0)
            AX_RAISE("ax_GetSFaceAllFace");
        for (int i = 0; i < zFace.n; ++i)
            if (KelElementMarkerAttr::IsMarkedElement(zFace.apz[i], ST_ATTR_NO_CHANGE_ELEMENT))
                return true;
        return false;
    });
}

// Marks all faces under the S-face with the id that IsNoChangeFace looks for. The list is read in
// full first, so a failed read marks nothing.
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

int ST_PLANE_VALIDATION_DATA_SFACE::StoreDividingPlaneData(double, const ST_PLANE_VALIDATION_DATA&, const double*)
{
    return AX_NOT_AVAILABLE("StoreDividingPlaneData");
}

// ---- S-edge item ----

ST_PLANE_VALIDATION_DATA_SEDGE::ST_PLANE_VALIDATION_DATA_SEDGE() : m_aadRegionBox{{0, 0, 0}, {0, 0, 0}} {}

ST_PLANE_VALIDATION_DATA_SEDGE::ST_PLANE_VALIDATION_DATA_SEDGE(AX_ELEMENT* pzSEdge)
    : m_pzSEdge(pzSEdge), m_aadRegionBox{{0, 0, 0}, {0, 0, 0}}
{
}

int ST_PLANE_VALIDATION_DATA_SEDGE::GetType() const { return ST_PVD_TYPE_SEDGE; }

// Adjacent as soon as one S-face at the S-edge is in the other item's connected set. A failed read
// gives false.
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

// Counts and lists the distinct S-faces at the S-edge. The count is written before the array is
// allocated, so it is already set if the allocation fails and 99 is returned.
int ST_PLANE_VALIDATION_DATA_SEDGE::GetSurroundingSFaces(int* pnSFace, AX_ELEMENT*** papzSFace)
{
    return KXU_GUARD_RC("ST_PLANE_VALIDATION_DATA_SEDGE", 99, [&] {
        AX_CHECK(pnSFace);
        const std::vector<AX_ELEMENT*> vAll = st_SEdgeSFaces(m_pzSEdge);
        // The set removes repeats: ST-edges on A, B, A give a count of 2. It sorts by address, so
        // the order of the output says nothing about the position around the S-edge.
        const std::set<AX_ELEMENT*> setSFace(vAll.begin(), vAll.end());
        *pnSFace = static_cast<int>(setSFace.size());
        // A null papzSFace asks for the count alone. With no S-faces the caller's pointer is left
        // untouched, so it should be null before the call.
        if (papzSFace == nullptr || setSFace.empty())
            return 0;
        // The array comes from ax_calloc and passes to the caller, who releases it with ax_free.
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

int ST_PLANE_VALIDATION_DATA_SEDGE::StoreFace2Divide(const ST_PLANE_VALIDATION_DATA&, int, ST_FACE_DIV_MAP*, bool)
{
    return AX_NOT_AVAILABLE("StoreFace2Divide");
}

int ST_PLANE_VALIDATION_DATA_SEDGE::MakeTrimmedPlane(AX_ELEMENT*, double, int, bool, AX_ELEMENT**)
{
    return AX_NOT_AVAILABLE("MakeTrimmedPlane");
}

int ST_PLANE_VALIDATION_DATA_SEDGE::StoreOriginalFace() { return AX_NOT_AVAILABLE("StoreOriginalFace"); }

int ST_PLANE_VALIDATION_DATA_SEDGE::StoreConnectedSFace(int) { return AX_NOT_AVAILABLE("StoreConnectedSFace"); }

// Gives the S-faces on the two sides of the S-edge, with null in the second slot when there is
// only one.
int ST_PLANE_VALIDATION_DATA_SEDGE::GetCoreSFace(AX_ELEMENT* apzOut[2])
{
    return KXU_GUARD_RC("GetCoreSFace", 99, [&] {
        AX_CHECK(apzOut != nullptr);
        const std::vector<AX_ELEMENT*> vSFace = st_SEdgeSFaces(m_pzSEdge);
        // None or more than two is an answer, not a failure: -1 instead of 99, with apzOut
        // unchanged. Entries are counted per ST-edge, so A, B, A makes three and is refused, while
        // A, A fills both slots with A.
        if (vSFace.empty() || vSFace.size() > 2)
            return -1;
        apzOut[0] = vSFace[0];
        apzOut[1] = vSFace.size() == 2 ? vSFace[1] : nullptr;
        return 0;
    });
}

void ST_PLANE_VALIDATION_DATA_SEDGE::WriteDebugInfo(FILE*) { AX_NOT_AVAILABLE("WriteDebugInfo"); }

int ST_PLANE_VALIDATION_DATA_SEDGE::StorePlaneData4SBrep(int) { return AX_NOT_AVAILABLE("StorePlaneData4SBrep"); }

bool ST_PLANE_VALIDATION_DATA_SEDGE::IsWallFaceGroup() { return false; }

double ST_PLANE_VALIDATION_DATA_SEDGE::CalcApxAngleFromOrgPlane()
{
    AX_NOT_AVAILABLE("CalcApxAngleFromOrgPlane");
    return -1.0;
}

// The plane data stored on S-faces is kept by the cuboid utilities, not
// built yet: the item's own axis is the answer.
int ST_PLANE_VALIDATION_DATA_SEDGE::GetNeighborSFaceNormalDir()
{
    AX_NOT_AVAILABLE("GetNeighborSFaceNormalDir");
    return m_eAxis;
}

} // namespace vuq
