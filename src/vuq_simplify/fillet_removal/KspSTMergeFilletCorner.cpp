/*
 * Merges the patches of a split fillet corner into one face each, on a body whose fillets it
 * recognises first. DoExecute fixes the recognition settings and runs the recogniser, whose face
 * attributes are the input of all later steps. MergeRecognisedCorners turns them into a fillet
 * table, then into classified corner groups, and passes each qualifying group to MergeCorner. That
 * step splits the boundary into sides, builds the new surface, deletes the patch, adds one face in
 * its place and joins the edges of each side. Painting, log counts and the summary come last,
 * because merging replaces faces that earlier lists still name.
 */
#include "vuq_simplify/fillet_removal/KspSTMergeFilletCorner.h"

#include "vuq_element/factory/st_ElementIdOrder.h"

#include "nurbs/zb/er_stack.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/body_marks/ax_deltsr.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_topology/illegal_face/ax_Connect2Curves.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_file/log/processing/ax_LogXMLUtil.h"
#include "vuq_geometry/interface/query/surface/gm_CalcNbfCurvature.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_simplify/fillet_intersection/sp_FilletStepHook.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckAllFilletInBody2.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "mox_utility/base/KxuGuard.h"

#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>
#include <set>
#include <string>

namespace {

// Shared by DoExecute, MergeRecognisedCorners and st_Paint, so messages from all three carry the
// same name.
const char* const s_acName = "KspSTMergeFilletCorner::DoExecute";
// Handed to every guard as its code. It is positive and differs from the step codes, so
// MergeRecognisedCorners counts it as a failed merge and not as a corner that was passed over.
constexpr int RC_INTERNAL = 99;
constexpr int LOG_SIMPLIFICATION = 3;
constexpr int LOG_ENTITY_ANY = 255;
constexpr int DISP_COLOR = 4;
constexpr int MSG_INFO = 1;
constexpr int MSG_ERROR = 3;
constexpr double MAX_FILLET_ANGLE = 2.0943951023931953;  // 120 degrees
// Radians per degree: SplitSides turns 20 degrees into 20 * DEG = 0.349 before taking the cosine.
constexpr double DEG = 0.017453292519943295;

// The messages in code page 932, as the host shows them.
const char s_acFilletFailed[] = "\x83\x74\x83\x42\x83\x8c\x83\x62\x83\x67\x94\x46\x8e\xaf\x82\xc9\x8e\xb8\x94\x73"
                                "\x82\xb5\x82\xdc\x82\xb5\x82\xbd";
const char s_acCornerFailed[] = "\x82\xda\x82\xa9\x82\xb5\x94\x46\x8e\xaf\x82\xc9\x8e\xb8\x94\x73\x82\xb5\x82\xdc"
                                "\x82\xb5\x82\xbd";
const char s_acMerged[] = "\x89\xd3\x8f\x8a\x82\xcc\x83\x52\x81\x5b\x83\x69\x81\x5b\x83\x74\x83\x46\x81\x5b\x83\x58"
                          "\x82\xf0\x83\x7d\x81\x5b\x83\x57\x82\xb5\x82\xdc\x82\xb5\x82\xbd";

// In element-id order, so that a group and its first face do not depend on
// where the faces happen to lie in memory.
using FaceSet = st_ElementIdSet;

// Lets a unique_ptr own a surface. nfFreNbf wants the address of a pointer and here gets that of
// the by-value parameter, so the owner's own pointer is not touched.
struct StSurfaceFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};

bool st_Contains(const std::vector<AX_ELEMENT*>& v, AX_ELEMENT* p)
{
    return std::find(v.begin(), v.end(), p) != v.end();
}

// The direction of the face's first trimmed surface. A face without one, or one that cannot be
// read, counts as 1, so callers that test for -1 treat it as not reversed.
int st_FaceDirection(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzTFace = nullptr;
    int iDir = 1;
    if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0 || pzTFace == nullptr || ax_GetTFaceDirection(pzTFace, &iDir) != 0)
        return 1;
    return iDir;
}

// The vertex two edges share and whether it is the start of each.
bool st_SharedVertex(AX_ELEMENT* pzE1, AX_ELEMENT* pzE2, AX_ELEMENT** ppzV, bool* pbStart1, bool* pbStart2)
{
    // All four start as null, and the loop below skips null vertices of the first edge, so two
    // edges that both lack a vertex do not count as connected.
    AX_ELEMENT *s1 = nullptr, *e1 = nullptr, *s2 = nullptr, *e2 = nullptr;
    if (ax_GetEdgeVertices(pzE1, &s1, &e1) != 0 || ax_GetEdgeVertices(pzE2, &s2, &e2) != 0)
        return false;
    // The end of the first edge is tried before its start, so two edges that meet at both vertices
    // are taken as running forward along the first. A closed edge, whose start and end are one
    // vertex, reports false for the start flag, that is, it counts as met at its end.
    for (AX_ELEMENT* v : {e1, s1})
        if (v != nullptr && (v == s2 || v == e2)) {
            *ppzV = v;
            *pbStart1 = v == s1 && v != e1;
            *pbStart2 = v == s2 && v != e2;
            return true;
        }
    return false;
}

// The unit tangent of the edge's curve at one end; into the end when
// bInto, else away from it.
bool st_EndTangent(AX_ELEMENT* pzEdge, bool bAtStart, bool bInto, double adT[3])
{
    NW_CURVE* pzCurve = nullptr;
    double t0 = 0, t1 = 0;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
        gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
        return false;
    double adP[3], adD[3];
    // The point in adP is only a by-product; the first derivative in adD is what counts.
    if (nwCvVect(pzCurve, bAtStart ? t0 : t1, 1, adP, adD) != 0)
        return false;
    // The derivative points into the end only at the range end.
    const bool bNegate = bInto == bAtStart;
    // The derivative follows rising parameter, so it leaves the start and enters the end. Asked
    // for the direction into a vertex at the start, or away from one at the end, the two flags are
    // equal and the vector is turned; in the other two cases it is kept.
    for (double& d : adD)
        d = bNegate ? -d : d;
    // A derivative that cannot be normalised makes the result false, and st_IsCorner then sees no
    // corner.
    return hxVecUnt(1e-12, adD, adT) == 0;
}

// Compares the direction arriving at the shared vertex along the first edge with the one leaving
// it along the second; the cosine of the turn falls as the turn grows. With a limit of 20 degrees
// dCos is 0.940: a turn of 90 degrees gives 0 and is a corner, one of 10 degrees gives 0.985 and
// is not. Edges that share no vertex or have no tangent give false and so stay on one side.
bool st_IsCorner(AX_ELEMENT* pzFirst, AX_ELEMENT* pzSecond, double dCos)
{
    AX_ELEMENT* pzV = nullptr;
    bool b1 = false, b2 = false;
    double a[3], b[3];
    if (!st_SharedVertex(pzFirst, pzSecond, &pzV, &b1, &b2) || !st_EndTangent(pzFirst, b1, true, a) ||
        !st_EndTangent(pzSecond, b2, false, b))
        return false;
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2] < dCos;
}

// A face that does not take the colour costs a warning only; the remaining faces are still
// painted.
void st_Paint(const std::vector<AX_ELEMENT*>& vFace, int iColorId)
{
    for (AX_ELEMENT* pzFace : vFace)
        if (ax_SetFaceDispAttr(pzFace, DISP_COLOR, iColorId) != 0)
            ax_Warn(s_acName, 1, "ax_SetFaceDispAttr");
}

} // namespace

// Only the low eight bits of each component are used, so 300 becomes 44 and -1 becomes 255. The id
// starts at -1, and MergeCorner reads a negative id as no colour to set.
int KspSTMergeFilletCorner::ColorId(const Rgb& zColor)
{
    const unsigned char ab[3] = {static_cast<unsigned char>(zColor[0] & 0xff),
                                 static_cast<unsigned char>(zColor[1] & 0xff),
                                 static_cast<unsigned char>(zColor[2] & 0xff)};
    int iId = -1;
    ConvertRgb255ToRgb100(ab, &iId);
    return iId;
}

int KspSTMergeFilletCorner::BuildFilletTable(AX_ELEMENT* pzBody, SpFilletMap* pmFillet)
{
    static const char* const acName = "KspSTMergeFilletCorner::BuildFilletTable";
    return KXU_GUARD_RC(acName, RC_INTERNAL, [&]() -> int {
        if (pmFillet == nullptr)
            return ax_Fail(acName, -1, "NULL pointer");
        pmFillet->clear();
        int nAttr = 0;
        AX_ELEMENT** apzAttr = nullptr;
        const int iRc = sp_GetAllFilletFaceAttrInBody(pzBody, &nAttr, &apzAttr);
        // The array is taken over before the return code is tested, so that a failing call goes
        // through the same handling. The other list queries here keep this order too.
        const std::vector<AX_ELEMENT*> vAttr = st_Take(nAttr, apzAttr);
        if (iRc != 0)
            return -1;
        double adTol[3] = {0.01, 1e-12, 0.01};
        // The defaults are written again because a failing call may have changed part of the
        // array.
        if (ax_GetTol(adTol) != 0) {
            adTol[0] = 0.01;
            adTol[1] = 1e-12;
            adTol[2] = 0.01;
        }
        for (AX_ELEMENT* pzAttr : vAttr) {
            AX_ELEMENT* pzFace = nullptr;
            int iCircularDir = 0;
            double dMin = 0, dMax = 0;
            if (sp_GetInfoFilletFaceAttr(pzAttr, &pzFace, &iCircularDir, &dMin, &dMax, nullptr, nullptr, nullptr,
                                         nullptr, nullptr, nullptr) != 0 ||
                pzFace == nullptr)
                continue;
            NF_SURFACE* pzSurface = nullptr;
            double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
            if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr ||
                gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
                continue;
            // The curvature is sampled at a single point, the middle of the surface's parameter
            // range, not of the trimmed face.
            const double adUv[2] = {(u0 + u1) / 2, (v0 + v1) / 2};
            // The parameter direction that runs across the fillet: v when the attribute's circular
            // flag is set, else u. Along the other direction the sign would say nothing about the
            // fillet's arc.
            const double adDir[3] = {iCircularDir != 0 ? 0.0 : 1.0, iCircularDir != 0 ? 1.0 : 0.0, 0.0};
            double dK = 0;
            if (gm_CalcNbfCurvature(adTol, pzSurface, adUv, GM_CURV_PARAMETER_DIRECTION, adDir, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, &dK) != 0)
                continue;
            // A reversed face turns the meaning of the sign. With dK = 0.5, direction 1 gives kind
            // 2 and direction -1 gives kind 1; a curvature of exactly 0 gives kind 1 either way.
            const bool bOutward = st_FaceDirection(pzFace) == -1 ? dK < 0 : dK > 0;
            (*pmFillet)[pzFace] = SpFilletEntry{pzFace, (dMin + dMax) / 2, bOutward ? 2 : 1};
        }
        return 0;
    });
}

int KspSTMergeFilletCorner::DetectCorners(AX_ELEMENT* pzBody, const SpFilletMap& mFillet,
                                          std::vector<SpFilletCorner>* pvCorner) const
{
    static const char* const acName = "KspSTMergeFilletCorner::DetectCorners";
    return KXU_GUARD_RC(acName, RC_INTERNAL, [&]() -> int {
        if (pvCorner == nullptr)
            return ax_Fail(acName, -1, "NULL pointer");
        pvCorner->clear();
        int nAttr = 0;
        AX_ELEMENT** apzAttr = nullptr;
        const int iRc = sp_GetAllFilletCornerAttrInBody(pzBody, &nAttr, &apzAttr);
        const std::vector<AX_ELEMENT*> vAttr = st_Take(nAttr, apzAttr);
        if (iRc != 0)
            return -1;
        // A set, so a face named by two attributes is entered once. It holds the corner faces that
        // no group has claimed yet.
        FaceSet sFace;
        for (AX_ELEMENT* pzAttr : vAttr) {
            AX_ELEMENT* pzFace = nullptr;
            if (sp_GetInfoFilletCornerAttr(pzAttr, &pzFace) == 0 && pzFace != nullptr)
                sFace.insert(pzFace);
        }
        // Each round takes the first unclaimed face and grows a group from it, until no corner
        // face is left over.
        while (!sFace.empty()) {
            std::vector<AX_ELEMENT*> vGroup = {*sFace.begin()};
            sFace.erase(sFace.begin());
            // The group is also the work list: faces appended below are visited by the same loop.
            // It goes by index because push_back may move the vector's storage.
            for (size_t i = 0; i < vGroup.size(); ++i) {
                int n = 0;
                AX_ELEMENT** ap = nullptr;
                const int iConn = ax_GetFaceAllConnectedFaces(vGroup[i], &n, &ap);
                const std::vector<AX_ELEMENT*> vConnected = st_Take(n, ap);
                // A face whose neighbours cannot be listed stays in the group; the group just does
                // not grow through it.
                if (iConn != 0)
                    continue;
                // Erasing is both the test and the claim. Only corner faces still unclaimed give a
                // non-zero count, so ordinary neighbours are ignored and no face lands in two
                // groups. If A touches B and B touches C, A brings in B, then B brings in C.
                for (AX_ELEMENT* p : vConnected)
                    if (sFace.erase(p) != 0)
                        vGroup.push_back(p);
            }
            SpFilletCorner zCorner;
            // Kind -1 is not among the merge kinds, so the record is no target until the
            // classification has set one.
            zCorner.iType = -1;
            if (st_ClassifyFilletCorner(&zCorner, m_dRadiusCoincTol, vGroup, mFillet) == 0)
                pvCorner->push_back(zCorner);
        }
        return 0;
    });
}

// A single face has nothing to merge, so a corner drops out once MergeCorner has replaced its
// patches by one face.
bool KspSTMergeFilletCorner::IsMergeTarget(const SpFilletCorner& zCorner)
{
    static const std::set<int> s_siKind = {1, 2, 3, 5, 6, 7};
    return zCorner.vCornerFace.size() >= 2 && s_siKind.count(zCorner.iType) != 0;
}

// Expects the edges in chain order, since only successive ones are compared. An empty chain gives
// no sides; otherwise every edge ends up in exactly one side.
std::vector<std::vector<AX_ELEMENT*>> KspSTMergeFilletCorner::SplitSides(const std::vector<AX_ELEMENT*>& vBoundary,
                                                                         double dAngleDeg)
{
    std::vector<std::vector<AX_ELEMENT*>> vvSide;
    if (vBoundary.empty())
        return vvSide;
    const double dCos = std::cos(dAngleDeg * DEG);
    vvSide.push_back({vBoundary.front()});
    for (size_t i = 1; i < vBoundary.size(); ++i) {
        if (st_IsCorner(vBoundary[i - 1], vBoundary[i], dCos))
            vvSide.emplace_back();
        vvSide.back().push_back(vBoundary[i]);
    }
    // The chain may start in the middle of a side. With edges a, b, c, d, corners between a and b,
    // b and c, c and d, and a smooth passage from d to a, the runs {a}, {b}, {c}, {d} become {d,
    // a}, {b}, {c}. A single run is left alone, as it would only be joined to itself.
    if (vvSide.size() > 1 && !st_IsCorner(vBoundary.back(), vBoundary.front(), dCos)) {
        std::vector<AX_ELEMENT*> vLast = std::move(vvSide.back());
        vvSide.pop_back();
        // The last run goes before the first so that the sides, read one after another, still
        // follow the boundary.
        vLast.insert(vLast.end(), vvSide.front().begin(), vvSide.front().end());
        vvSide.front() = std::move(vLast);
    }
    return vvSide;
}

// Works in two phases. Up to the first ax_delfac it collects all it needs and creates the surface
// elements, so an error leaves the patch in place; after that point the old patch is not brought
// back. A corner of unsuitable shape gives -1, while a failed step gives a positive code, and the
// caller colours only the latter as failed.
int KspSTMergeFilletCorner::MergeCorner(SpFilletCorner* pzCorner) const
{
    static const char* const acName = "KspSTMergeFilletCorner::MergeCorner";
    return KXU_GUARD_RC(acName, RC_INTERNAL, [&]() -> int {
        if (pzCorner == nullptr || pzCorner->vCornerFace.size() < 2 || pzCorner->vBoundaryChain.size() < 3)
            return -1;
        double dAngle = m_dAngleTol;
        // The tolerance read here goes before the object's own angle, which serves only when the
        // call fails; it is assigned again in case the call wrote to dAngle.
        if (ax_GetTolByIndex(3, &dAngle) != 0)
            dAngle = m_dAngleTol;
        const std::vector<std::vector<AX_ELEMENT*>> vvSide = SplitSides(pzCorner->vBoundaryChain, dAngle);
        if (vvSide.size() != 3)
            return -1;
        // The faces across the boundary, each counted once however many boundary edges it touches.
        // Three sides are not enough: when one side borders two faces the count is 4 and the
        // corner is passed over.
        FaceSet sNeighbour;
        for (AX_ELEMENT* pzEdge : pzCorner->vBoundaryChain) {
            int n = 0;
            AX_ELEMENT** ap = nullptr;
            const int iRc = ax_GetEdgeAllFace(pzEdge, &n, &ap);
            const std::vector<AX_ELEMENT*> vFace = st_Take(n, ap);
            if (iRc != 0)
                return -1;
            for (AX_ELEMENT* p : vFace)
                if (!st_Contains(pzCorner->vCornerFace, p))
                    sNeighbour.insert(p);
        }
        if (sNeighbour.size() != 3)
            return -1;
        NF_SURFACE* pzMerged = nullptr;
        const int iMerged =
            sp_CreateMergedSurfaceFrom3SidedFilletCorner(m_dFitTol, vvSide, pzCorner->vCornerFace, &pzMerged);
        // Owned before the result is looked at, so the surface is freed on every way out, also
        // when the step reports an error.
        const std::unique_ptr<NF_SURFACE, StSurfaceFree> pSurface(pzMerged);
        if (sp_FilletStepFails(acName, 60, iMerged) || pzMerged == nullptr)
            return ax_Fail(acName, 60, "sp_CreateMergedSurfaceFrom3SidedFilletCorner");
        // A copy, because the record's list is emptied before the deletion while the patch faces
        // are still needed.
        const std::vector<AX_ELEMENT*> vPatch = pzCorner->vCornerFace;

        // Colour and layer of the old patch.
        int iColor = -1;
        // A table colour for merged faces wins; without one the new face takes the colour of the
        // first patch face. It has to be read now, as that face will be gone. An iColor of -1
        // means that no colour is set.
        const auto itMerged = m_mColor.find(COLOR_MERGED);
        if (itMerged != m_mColor.end())
            iColor = ColorId(itMerged->second);
        else if (ax_GetFaceDispAttr(vPatch.front(), DISP_COLOR, &iColor) != 0)
            iColor = -1;
        int iLayer = 0;
        if (ax_GetFaceLayer(vPatch.front(), &iLayer) != 0)
            iLayer = 0;

        // Edges and their senses in the loop of the new face.
        std::vector<AX_ELEMENT*> vEdge;
        std::vector<int> viSense;
        for (const std::vector<AX_ELEMENT*>& vSide : vvSide)
            for (AX_ELEMENT* pzEdge : vSide) {
                int n = 0;
                AX_ELEMENT** ap = nullptr;
                const int iRc = ax_GetEdgeAllLoop(pzEdge, &n, &ap);
                const std::vector<AX_ELEMENT*> vLoop = st_Take(n, ap);
                if (sp_FilletStepFails(acName, 61, iRc))
                    return ax_Fail(acName, 61, "ax_GetEdgeAllLoop");
                AX_ELEMENT* pzLoop = nullptr;
                AX_ELEMENT* pzFace = nullptr;
                // A boundary edge also lies in a loop of the neighbouring face, so the loop is
                // chosen by its face being in the patch.
                for (AX_ELEMENT* p : vLoop) {
                    AX_ELEMENT* pzF = nullptr;
                    if (ax_GetLoopFace(p, &pzF) == 0 && st_Contains(vPatch, pzF)) {
                        pzLoop = p;
                        pzFace = pzF;
                        break;
                    }
                }
                if (sp_FilletStepFails(acName, 64, pzLoop == nullptr ? 1 : 0))
                    return ax_Fail(acName, 64, "no patch loop");
                AX_ELEMENT* pzUvc = nullptr;
                if (sp_FilletStepFails(acName, 62, ax_GetEdgeUvcInLoop(pzEdge, pzLoop, &pzUvc)) || pzUvc == nullptr)
                    return ax_Fail(acName, 62, "ax_GetEdgeUvcInLoop");
                int iFlag = 0;
                if (sp_FilletStepFails(acName, 63, ax_GetUvcDirectionFlag(pzUvc, &iFlag)))
                    return ax_Fail(acName, 63, "ax_GetUvcDirectionFlag");
                // Expresses the sense relative to the face, not to its surface, so that edges from
                // patch faces of opposite directions fit into one loop. On a reversed face 1
                // becomes -1 and any other flag becomes 1.
                const int iSense = st_FaceDirection(pzFace) == -1 ? (iFlag == 1 ? -1 : 1) : iFlag;
                vEdge.push_back(pzEdge);
                viSense.push_back(iSense);
            }
        {
            AX_ELEMENT* pzV = nullptr;
            bool b1 = false, b2 = false;
            if (sp_FilletStepFails(acName, 65,
                                   vEdge.size() < 2 || !st_SharedVertex(vEdge[0], vEdge[1], &pzV, &b1, &b2) ? 1 : 0))
                return ax_Fail(acName, 65, "no shared vertex");
            // An edge of sense 1 runs from start to end, so it must meet the next edge at its end,
            // and one of sense -1 at its start. Otherwise the chain runs against the loop and its
            // order is turned. The senses move with their edges but keep their values: 1, 1, -1
            // becomes -1, 1, 1.
            if ((viSense[0] == 1 && b1) || (viSense[0] == -1 && !b1)) {
                std::reverse(vEdge.begin(), vEdge.end());
                std::reverse(viSense.begin(), viSense.end());
            }
        }

        // Everything that can fail runs before the patch goes: the edges of
        // each patch face, the surface element, the ids and the shell.
        std::vector<std::vector<AX_ELEMENT*>> vvFaceEdge;
        // Collected now because a deleted face can no longer be asked for its edges. The lists lie
        // in the order of vPatch and are read back by the same index.
        for (AX_ELEMENT* pzFace : vPatch) {
            int n = 0;
            AX_ELEMENT** ap = nullptr;
            const int iRc = ax_CollectAllEdgeInFace(pzFace, &n, &ap);
            vvFaceEdge.push_back(st_Take(n, ap));
            if (sp_FilletStepFails(acName, 66, iRc))
                return ax_Fail(acName, 66, "ax_CollectAllEdgeInFace");
        }
        AX_ELEMENT* pzShell = nullptr;
        // The new face goes into the shell of a face at the boundary. The break ends only the
        // search around one edge, so the last edge that yields a shell decides.
        for (AX_ELEMENT* pzEdge : vEdge) {
            int n = 0;
            AX_ELEMENT** ap = nullptr;
            const int iRc = ax_GetEdgeAllFace(pzEdge, &n, &ap);
            const std::vector<AX_ELEMENT*> vFace = st_Take(n, ap);
            if (iRc != 0)
                continue;
            for (AX_ELEMENT* pzFace : vFace) {
                int nShell = 0;
                AX_ELEMENT** apShell = nullptr;
                const int iShell = ax_GetFaceRelatedShell(pzFace, &nShell, &apShell);
                const std::vector<AX_ELEMENT*> vShell = st_Take(nShell, apShell);
                if (iShell == 0 && !vShell.empty()) {
                    pzShell = vShell.front();
                    break;
                }
            }
        }
        AX_ELEMENT* pzSurfElem = nullptr;
        if (sp_FilletStepFails(acName, 100, ax_cresrf(0, 0, 1, -1, 0, pSurface.get(), &pzSurfElem)) ||
            pzSurfElem == nullptr)
            return ax_Fail(acName, 100, "ax_cresrf");
        // The highest ids in use; the new elements take the next ones, so a highest face id of 41
        // gives face 42.
        int iTSurId = 0, iFaceId = 0, iLoopId = 0;
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_mxtsid2(&iTSurId) != 0 || ax_cretsr(iTSurId + 1, pzSurfElem, &pzTSur) != 0 || pzTSur == nullptr)
            return ax_Fail(acName, 100, "ax_cretsr");
        // The trimmed surface and its surface go again unless a face
        // takes them.
        struct TSurHolder {
            // Set to null as soon as a face holds the trimmed surface; otherwise it would be
            // deleted under that face when the function ends.
            AX_ELEMENT* pz;
            ~TSurHolder()
            {
                if (pz != nullptr)
                    ax_deltsr(pz);
            }
        } zTSur{pzTSur};
        if (sp_FilletStepFails(acName, 100, ax_mxfcid2(&iFaceId) != 0 || ax_mxlpid2(&iLoopId) != 0 ? 1 : 0))
            return ax_Fail(acName, 100, "ax_mxfcid2");

        // A patch face that cannot be deleted ends the merge: a new face
        // over it would double the patch. When it is the first, the body
        // and the record are as they were.
        const std::vector<AX_ELEMENT*> vBoundary = pzCorner->vBoundaryChain;
        // Emptied before the first deletion, so that a failure halfway leaves no pointers to
        // deleted faces in the record; the caller paints whatever faces it finds there.
        pzCorner->vCornerFace.clear();
        pzCorner->vBoundaryChain.clear();
        for (size_t i = 0; i < vPatch.size(); ++i) {
            // The step check comes first and gets 0 as its code; when it reports a failure,
            // ax_delfac is not called and the face stays.
            if (sp_FilletStepFails(acName, 67, 0) || ax_delfac(0, vPatch[i]) != 0) {
                if (i == 0) {
                    pzCorner->vCornerFace = vPatch;
                    pzCorner->vBoundaryChain = vBoundary;
                }
                return ax_Fail(acName, 67, "ax_delfac");
            }
            // Only edges that no face holds any longer go.
            for (AX_ELEMENT* pzEdge : vvFaceEdge[i]) {
                int n = 0;
                AX_ELEMENT** ap = nullptr;
                const int iRc = ax_GetEdgeAllFace(pzEdge, &n, &ap);
                const std::vector<AX_ELEMENT*> vFace = st_Take(n, ap);
                if (iRc == 0 && vFace.empty())
                    ax_deledg(&pzEdge);
            }
        }

        // The new face; a half-built one goes again.
        AX_ELEMENT* pzNew = nullptr;
        // The codes 21 to 34 tell the building steps apart for the step check only; the caller of
        // MergeCorner gets 100 for all of them.
        const int iBuild = [&]() -> int {
            if (ax_addfac2(pzShell, pzTSur, iFaceId + 1, 1, 0, 1, 1, 0, -1, &pzNew) != 0 || pzNew == nullptr)
                return 21;
            AX_ELEMENT* pzLoop = nullptr;
            if (ax_addlop2(pzNew, iLoopId + 1, &pzLoop) != 0 || pzLoop == nullptr)
                return 31;
            // The edges enter the loop in the order of vEdge, each with its sense, so the turning
            // of the chain above decides which way the loop runs.
            for (size_t i = 0; i < vEdge.size(); ++i) {
                AX_ELEMENT* pzUvc = nullptr;
                if (ax_adduv2(pzTSur, vEdge[i], nullptr, viSense[i], -1, 0, 0, 0, nullptr, nullptr, &pzUvc) != 0 ||
                    pzUvc == nullptr)
                    return 32;
                if (ax_atlpuv2(pzLoop, pzUvc) != 0)
                    return 33;
            }
            double adTol[3] = {0.01, 1e-12, 0.01};
            // Runs once all edges are in the loop. Unlike BuildFilletTable, a failed tolerance
            // query ends the build here instead of falling back to the defaults.
            if (ax_GetTol(adTol) != 0 || ax_CreateUVCurveOnFace(adTol, m_dFitTol, pzNew) != 0)
                return 34;
            ax_SetBoundaryFlagToFace(adTol, pzNew);
            return 0;
        }();
        if (sp_FilletStepFails(acName, 100, iBuild)) {
            // The half-built face takes its trimmed surface with it.
            if (pzNew != nullptr && ax_delfac(0, pzNew) == 0)
                zTSur.pz = nullptr;
            return ax_Fail(acName, 100, "the new face");
        }
        zTSur.pz = nullptr;
        pzCorner->vCornerFace = {pzNew};
        // The results of setting colour and layer are not tested: the face is complete by now, and
        // its look does not decide the merge.
        if (iColor >= 0)
            ax_SetFaceDispAttr(pzNew, DISP_COLOR, iColor);
        if (iLayer > 0)
            ax_SetFaceLayer(pzNew, iLayer);
        // Each side becomes one edge where its edges join; a failed join
        // ends the side and changes nothing else.
        for (const std::vector<AX_ELEMENT*>& vSide : vvSide) {
            // pzAt is the edge grown so far. For a side a, b, c it is first a, then the join of a
            // and b, which is then joined with c. Joining stays within a side, so the vertices
            // between the three sides are kept.
            AX_ELEMENT* pzAt = vSide.front();
            for (size_t k = 1; k < vSide.size(); ++k) {
                AX_ELEMENT* pzJoined = nullptr;
                if (JoinEdges(pzAt, vSide[k], &pzJoined) != 0 || pzJoined == nullptr)
                    break;
                pzAt = pzJoined;
            }
        }
        // The boundary after the joins, so that the record holds no edge
        // they took away.
        std::vector<int> vn;
        // A boundary that cannot be read leaves the chain empty, yet the result is 0, since the
        // new face is in place.
        if (st_GetBoundaryEdgeChainOfFaces(pzCorner->vCornerFace, &pzCorner->vBoundaryChain, &vn) != 0)
            pzCorner->vBoundaryChain.clear();
        return 0;
    });
}

// The join itself only reports whether it connected, so the new edge is found by comparing the
// edges between the two far vertices before and after it.
int KspSTMergeFilletCorner::JoinEdges(AX_ELEMENT* pzFirst, AX_ELEMENT* pzSecond, AX_ELEMENT** ppzJoined)
{
    static const char* const acName = "KspSTMergeFilletCorner::JoinEdges";
    return KXU_GUARD_RC(acName, RC_INTERNAL, [&]() -> int {
        if (ppzJoined == nullptr)
            return ax_Fail(acName, -1, "NULL pointer");
        *ppzJoined = nullptr;
        // Returns 0 with a null result, so a caller has to test the pointer as well as the code,
        // as MergeCorner does.
        if (pzFirst == nullptr || pzSecond == nullptr)
            return 0;
        AX_ELEMENT* pzShared = nullptr;
        bool b1 = false, b2 = false;
        if (!st_SharedVertex(pzFirst, pzSecond, &pzShared, &b1, &b2))
            return -1;
        AX_ELEMENT *s1 = nullptr, *e1 = nullptr, *s2 = nullptr, *e2 = nullptr;
        // The far vertex is the one opposite the shared one: the end when the edges meet at this
        // edge's start, else the start.
        if (ax_GetEdgeVertices(pzFirst, &s1, &e1) != 0 || (b1 ? e1 : s1) == nullptr)
            return 10;
        if (ax_GetEdgeVertices(pzSecond, &s2, &e2) != 0 || (b2 ? e2 : s2) == nullptr)
            return 11;
        AX_ELEMENT* const apzFar[2] = {b1 ? e1 : s1, b2 ? e2 : s2};
        // The edges that already run between the two far vertices.
        auto Between = [&apzFar](std::vector<AX_ELEMENT*>* pv) {
            std::vector<AX_ELEMENT*> av[2];
            for (int i = 0; i < 2; ++i) {
                int n = 0;
                AX_ELEMENT** ap = nullptr;
                const int iRc = ax_CollectAllEdgesAroundVertex(apzFar[i], &n, &ap);
                av[i] = st_Take(n, ap);
                if (iRc != 0)
                    return false;
                std::sort(av[i].begin(), av[i].end(), std::less<AX_ELEMENT*>());
            }
            pv->clear();
            std::set_intersection(av[0].begin(), av[0].end(), av[1].begin(), av[1].end(), std::back_inserter(*pv),
                                  std::less<AX_ELEMENT*>());
            return true;
        };
        std::vector<AX_ELEMENT*> vOld;
        // Taken before the join, because an edge may already run between the far vertices. If x is
        // there before and x and j after, the difference is j, the joined edge.
        if (!Between(&vOld))
            return 20;
        int bConnected = 0;
        if (ax_cntncv(pzShared, &bConnected) != 0)
            return 20;
        if (bConnected == 0)
            return -1;
        std::vector<AX_ELEMENT*> vNew;
        if (!Between(&vNew))
            return 30;
        std::vector<AX_ELEMENT*> vAdded;
        std::set_difference(vNew.begin(), vNew.end(), vOld.begin(), vOld.end(), std::back_inserter(vAdded),
                            std::less<AX_ELEMENT*>());
        // None or several new edges leave it open which one is the join, so the result stays null
        // although the join has already run.
        if (vAdded.size() != 1)
            return 30;
        *ppzJoined = vAdded.front();
        return 0;
    });
}

int KspSTMergeFilletCorner::MergeRecognisedCorners(AX_ELEMENT* pzBody)
{
    return KXU_GUARD_RC(s_acName, RC_INTERNAL, [&]() -> int {
        SpFilletMap mFillet;
        if (BuildFilletTable(pzBody, &mFillet) != 0) {
            ax_ShowMessageString(MSG_ERROR, 0, s_acFilletFailed);
            return RC_FILLETS;
        }
        std::vector<SpFilletCorner> vCorner;
        if (DetectCorners(pzBody, mFillet, &vCorner) != 0) {
            ax_ShowMessageString(MSG_ERROR, 0, s_acCornerFailed);
            return RC_CORNERS;
        }
        // Counted before any merging: a merged corner holds one face and would no longer pass
        // IsMergeTarget.
        const int nTarget = static_cast<int>(std::count_if(vCorner.begin(), vCorner.end(), IsMergeTarget));
        ax_LogEntityNumber(pzBody, LOG_SIMPLIFICATION, "DetectedFilletCorner", LOG_ENTITY_ANY,
                           static_cast<int>(vCorner.size()));
        ax_LogEntityNumber(pzBody, LOG_SIMPLIFICATION, "MergeTargetFilletCorner", LOG_ENTITY_ANY, nTarget);

        int nMerged = 0;
        // The faces that already have their colour, merged or failed, and must be left out of the
        // painting of the others.
        FaceSet sMerged;
        const auto itFailed = m_mColor.find(COLOR_MERGE_FAILED);
        for (SpFilletCorner& zCorner : vCorner) {
            if (!IsMergeTarget(zCorner))
                continue;
            // A result of -1 changes nothing and adds nothing to sMerged, so the faces of such a
            // corner are painted like all the others.
            const int iRc = MergeCorner(&zCorner);
            if (iRc == 0) {
                ++nMerged;
                sMerged.insert(zCorner.vCornerFace.begin(), zCorner.vCornerFace.end());
            } else if (iRc > 0 && itFailed != m_mColor.end()) {
                // After a failure before the deletion these are the old patch faces. When the
                // deletion or the build broke off later, the list is empty and nothing is painted.
                st_Paint(zCorner.vCornerFace, ColorId(itFailed->second));
                sMerged.insert(zCorner.vCornerFace.begin(), zCorner.vCornerFace.end());
            }
        }
        const auto itOther = m_mColor.find(COLOR_NOT_MERGED);
        // The faces are listed afresh after the last merge, since merging has deleted some and
        // added others. Without this key in the table the other faces keep their colours.
        if (itOther != m_mColor.end()) {
            int n = 0;
            AX_ELEMENT** ap = nullptr;
            const int iRc = ax_GetAllFaceInBody(pzBody, &n, &ap);
            const std::vector<AX_ELEMENT*> vFace = st_Take(n, ap);
            if (iRc == 0) {
                std::vector<AX_ELEMENT*> vPaint;
                for (AX_ELEMENT* p : vFace)
                    if (sMerged.count(p) == 0)
                        vPaint.push_back(p);
                st_Paint(vPaint, ColorId(itOther->second));
            }
        }

        std::string strText;
        AX_ELEMENT* pzVolume = nullptr;
        // Filled with zeros, and the length below is limited to the buffer, so the name ends at
        // the first zero or at 4096 characters.
        std::vector<char> vcName(4096, '\0');
        if (ax_GetFirstElement(pzBody, AX_LIST_BODY_VOLUME, &pzVolume) == 0 && pzVolume != nullptr) {
            if (ax_GetVolName(pzVolume, vcName.data()) == 0)
                strText.assign(vcName.data(), strnlen(vcName.data(), vcName.size()));
            else
                erClear(); // a volume without a name is shown without one
        }
        // A volume named PART and two merges give "PART : 2" followed by the message text; without
        // a name the line begins with the colon part.
        strText += " : " + std::to_string(nMerged) + s_acMerged + "\n";
        ax_ShowMessageString(MSG_INFO, 0, strText.c_str());
        ax_LogEntityNumber(pzBody, LOG_SIMPLIFICATION, "MergedFilletCorner", LOG_ENTITY_ANY, nMerged);
        return 0;
    });
}

int KspSTMergeFilletCorner::DoExecute(AX_ELEMENT* pzBody)
{
    return KXU_GUARD_RC(s_acName, RC_INTERNAL, [&]() -> int {
        if (pzBody == nullptr)
            return ax_Fail(s_acName, RC_BODY, "NULL pointer");
        // Must stand before the setters below: it puts the fillet settings back when it goes out
        // of scope, on the error returns too.
        const KspAutoRestoreFilletSwitch zSwitch(true);
        sp_SetFilletCheckOption(1);
        sp_SetUseMaxFilletWidth(0);
        sp_SetFilletMaxSweepAngle(-1.0);
        sp_SetFilletIntCrvCreationSwitch(1);
        // This angle is in radians, unlike m_dAngleTol, which is handed to the recognition below
        // in degrees.
        sp_SetFilletLargeAngle(MAX_FILLET_ANGLE);
        // The minimum fillet radius has no setting of its own yet.
        if (ax_SetCurrentBody(reinterpret_cast<_AX_BODY*>(pzBody)) != 0)
            return ax_Fail(s_acName, RC_BODY, "ax_SetCurrentBody");
        // Leaves on the body the fillet and corner attributes that BuildFilletTable and
        // DetectCorners list, so it has to succeed before the merging starts.
        if (sp_CheckAllFilletInBody2(pzBody, m_dApproximateTol, m_dCheckRadiusMax, m_dAngleTol, 0) != 0)
            return ax_Fail(s_acName, RC_BODY, "sp_CheckAllFilletInBody2");
        return MergeRecognisedCorners(pzBody);
    });
}
