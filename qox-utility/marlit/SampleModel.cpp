/*
 * Builds parts and assemblies in the kernel's model session and writes them as component files and
 * ".red" tables. A part starts as a list of patches: each becomes a NURBS surface, then a face
 * with an outer loop and, if asked for, a hole, and the finished body gets an occurrence tree that
 * assemblies place as instances. Writing starts at the top component and comes back through the
 * split operator for components that get files of their own. The session, the current body and the
 * switches are kernel state shared by these steps, so their order matters. Functions return false
 * on failure and put the reason into pstrError.
 */
#include "SampleModel.h"

#include "ReadingDirection.h"

#include "hdr/ax_ElementRecord.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_utility/base/KxuException.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AssignPropertiesToQox3Element.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/conversion/ax_ModifyFlagsForCompatibilityWithoutReadingQOX.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/qox3_interface/q3_ComponentProperty.h"
#include "vuq_element/qox3_interface/q3_CreateAndDelete.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_element/qox3_interface/q3_Navigation.h"
#include "vuq_element/qox3_interface/q3_Qox2Cast.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_file/entry_point/ax_Qox3IOOption.h"
#include "vuq_file/entry_point/ax_WriteQox3MvqWithVersion.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_qox3/xml/KelQox3MvqWriter.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

#include "gr_geometry/routines/evaluation/gr_AttachAnalyticSurface2.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_planar.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_types.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

namespace marlit_sample {

namespace {

// Returns false so that a caller can set the text and leave in one return statement; a null
// pstrError just drops the text.
bool st_Fail(std::string* pstrError, const std::string& strText)
{
    if (pstrError != nullptr)
        *pstrError = strText;
    return false;
}

// Usable only in a function that returns bool and has a pstrError in scope. The error text is the
// source text of the failed call. The do-while makes it a single statement, so it can follow an if
// without braces. It returns from the middle of a function, which is why surfaces and curves are
// held by smart pointers.
#define SAMPLE_CHECK(call)                                                                                   \
    do {                                                                                                     \
        if ((call) != 0)                                                                                     \
            return st_Fail(pstrError, #call);                                                                \
    } while (0)

// Null means that the session could not be had; the callers test for it before use.
mox::KxmModelSession* st_Session()
{
    mox::KxmModelSession* pzSession = nullptr;
    if (q3_GetModel(ax_GetModel(), &pzSession) != 0)
        return nullptr;
    return pzSession;
}

struct st_SurfaceFree {
    // nfFreNbf wants the address of the pointer; here that is the parameter, a local copy.
    // unique_ptr does not call the deleter for null.
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
using SurfacePtr = std::unique_ptr<NF_SURFACE, st_SurfaceFree>;

using Point4 = std::array<double, 4>;

// The model's angle tolerance, which the recognition of forms of rotation
// takes.
const int AX_TOL_ANGLE = 3;

// A NURBS surface of the net, laid out u outer and v inner (v fastest) as
// nfStNURB reads it, Cartesian points with weights stored homogeneous, with
// its type. A plane or cylinder gets the analytic form its type names, as a
// system that knows its surfaces writes them; a read would attach it
// otherwise.
SurfacePtr st_Surface(int32_t iUOrder, int32_t iVOrder, int32_t nU, int32_t nV, const std::vector<Point4>& vzPoint,
                      const std::vector<double>& vdUKnot, const std::vector<double>& vdVKnot, int32_t iType,
                      int32_t iURational, int32_t iVRational = 0, int32_t iUClosed = 0, int32_t iVPole = 0)
{
    // Each point is stored as (x*w, y*w, z*w, w): (2, 2, 0) with weight 0.7071 becomes (1.414,
    // 1.414, 0, 0.7071).
    std::vector<double> vd;
    for (const Point4& p : vzPoint)
        for (double d : {p[0] * p[3], p[1] * p[3], p[2] * p[3], p[3]})
            vd.push_back(d);
    NF_SURFACE* pz = nullptr;
    if (nfStNURB(iUOrder, iVOrder, nU, nV, vd.data(), vdUKnot.data(), vdVKnot.data(), &pz) != 0 || pz == nullptr)
        return SurfacePtr();
    // Owned from here on, so the failing return further down frees the surface.
    SurfacePtr pzSurface(pz);
    // The form flags come from the caller and are not worked out from the points, so they must
    // match the net. st_AddPatchFace later picks the shape of the loop by uclsflg and vpolflg.
    pz->type = iType;
    pz->uclsflg = iUClosed;
    pz->vclsflg = 0;
    pz->upolflg = 0;
    pz->vpolflg = iVPole;
    pz->uratflg = iURational;
    pz->vratflg = iVRational;
    // The circle about the axis runs along u.
    pz->rotprm = iType == NF_TYPE_CYLINDER || iType == NF_TYPE_TORUS ? 0 : -1;
    // A general surface has no analytic form to attach and is finished here.
    if (iType == NF_TYPE_GENERAL)
        return pzSurface;
    // The attachment works with the model's own tolerances, which are read first. A return code of
    // 0 is not taken as proof of success: ac_CheckNbfAnalytic is asked whether a form is there,
    // and a surface without one is given up.
    double adTol[3] = {0, 0, 0};
    double dAngle = 0.0;
    int bHas = 0;
    if (ax_GetTol(adTol) != 0 || ax_GetModelTolerance(ax_GetModel(), AX_TOL_ANGLE, &dAngle) != 0 ||
        gr_AttachAnalyticSurface2(adTol, dAngle, 1, pz) != 0 || ac_CheckNbfAnalytic(pz, &bHas) != 0 || bHas == 0)
        return SurfacePtr();
    return pzSurface;
}

// The patch moved along x by dx and along y by dy: a plane rectangle, a
// quarter cylinder of radius 2 and height 3 about the z axis through
// (dx, dy, 0), the whole turn of that cylinder (closed in u), a quarter of
// a quarter torus about that axis (major radius 2, minor radius 0.5, from
// its outer equator up to its top), a quarter cone of base radius 2 up to
// its apex at height 3 (a pole at v-max), or a bicubic bump; i counts along
// u, j along v.
SurfacePtr st_Patch(Patch e, double dx, double dy = 0.0)
{
    // A knot vector has order plus point count entries: 2 + 2 here and 3 + 3 below. They run from
    // 0 to 1, which the (u, v) corners in st_AddPatchFace rely on.
    const std::vector<double> vdLinear = {0, 0, 1, 1};
    const std::vector<double> vdQuadratic = {0, 0, 0, 1, 1, 1};
    // The cosine of 45 degrees, the middle weight that makes a quadratic of three points an exact
    // quarter circle. At the middle parameter x is (0.25 + 0.5 * s) / (0.5 + 0.5 * s) = 0.7071, a
    // point of the unit circle; with weight 1 it would be 0.75.
    const double s = std::sqrt(0.5);
    // The quarter circle from the first axis to the second as (a, b,
    // weight) factors.
    const double aadCircle[3][3] = {{1, 0, 1}, {1, 1, s}, {0, 1, 1}};
    // Filled with i in the outer and j in the inner loop, since st_Surface expects v to run
    // fastest.
    std::vector<Point4> v;
    switch (e) {
    case Patch::Plane:
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                v.push_back({dx + 2.0 * i, dy + 1.0 * j, 0.5, 1.0});
        return st_Surface(2, 2, 2, 2, v, vdLinear, vdLinear, NF_TYPE_PLANE, 0);
    case Patch::Cylinder:
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j)
                v.push_back({dx + 2.0 * aadCircle[i][0], dy + 2.0 * aadCircle[i][1], 3.0 * j, aadCircle[i][2]});
        return st_Surface(3, 2, 3, 2, v, vdQuadratic, vdLinear, NF_TYPE_CYLINDER, 1);
    case Patch::SeamCylinder: {
        // The circle as four quarters, the last point on the first.
        const double aadTurn[9][3] = {{1, 0, 1},  {1, 1, s},   {0, 1, 1},  {-1, 1, s}, {-1, 0, 1},
                                      {-1, -1, s}, {0, -1, 1}, {1, -1, s}, {1, 0, 1}};
        for (int i = 0; i < 9; ++i)
            for (int j = 0; j < 2; ++j)
                v.push_back({dx + 2.0 * aadTurn[i][0], dy + 2.0 * aadTurn[i][1], 3.0 * j, aadTurn[i][2]});
        // Nine points of order 3 need twelve knots. The double knots at 0.25, 0.5 and 0.75
        // separate the four quarter arcs, each with three points, neighbours sharing one.
        const std::vector<double> vdTurn = {0, 0, 0, 0.25, 0.25, 0.5, 0.5, 0.75, 0.75, 1, 1, 1};
        return st_Surface(3, 2, 9, 2, v, vdTurn, vdLinear, NF_TYPE_CYLINDER, 1, 0, 1, 0);
    }
    // The factor 1 - j is 0 in the top row, so its three points meet at (dx, dy, 3) but keep the
    // weights of the circle. The closing argument 2 records this pole at v-max, and
    // st_AddPatchFace then builds a loop of three edges.
    case Patch::Cone:
        // The base's quarter circle, and every point of the top row at the
        // apex.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j)
                v.push_back({dx + 2.0 * (1 - j) * aadCircle[i][0], dy + 2.0 * (1 - j) * aadCircle[i][1], 3.0 * j,
                             aadCircle[i][2]});
        return st_Surface(3, 2, 3, 2, v, vdQuadratic, vdLinear, NF_TYPE_CONE, 1, 0, 0, 2);
    case Patch::Torus:
        // The tube's quarter circle in the (x, z) half plane, swept a quarter
        // turn about the axis: points scale with the sweep, weights multiply.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                // The tube's three points lie at the radii 2.5, 2.5 and 2 and at the heights 0,
                // 0.5 and 0.5. The net's middle point has the weight s * s = 0.5.
                const double dRadius = 2.0 + 0.5 * aadCircle[j][0];
                v.push_back({dx + dRadius * aadCircle[i][0], dy + dRadius * aadCircle[i][1], 0.5 * aadCircle[j][1],
                             aadCircle[i][2] * aadCircle[j][2]});
            }
        return st_Surface(3, 3, 3, 3, v, vdQuadratic, vdQuadratic, NF_TYPE_TORUS, 1, 1);
    // Takes Patch::Nurbs and whatever has no case above. The heights repeat 0, 0.25, 0.5 along i +
    // j, and with unit weights the surface is not rational.
    default: {
        const std::vector<double> vdCubic = {0, 0, 0, 0, 1, 1, 1, 1};
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                v.push_back({dx + 1.0 * i, dy + 1.0 * j, 0.25 * ((i + j) % 3), 1.0});
        return st_Surface(4, 4, 4, 4, v, vdCubic, vdCubic, NF_TYPE_GENERAL, 0);
    }
    }
}

// The ids the next elements of a body take, counted from 1 in each kind.
struct st_Ids {
    // Each counter holds the id given out last and is raised before use, so the first id is 1. One
    // st_Ids has to serve the faces and holes of a whole body, or ids would repeat.
    int iVertex = 0;
    int iEdge = 0;
    int iLoop = 0;
};

struct st_CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, st_CurveFree>;

// A volume of the current body with one shell.
bool st_AddVolumeShell(_AX_BODY* pzBody, int iId, AX_ELEMENT** ppzShell, std::string* pstrError)
{
    // Volume and shell take the same id, which must therefore be new in the body for each call.
    AX_MATERIAL_COLOR zColor{};
    SAMPLE_CHECK(ax_GetDefaultMaterialColor(&zColor));
    AX_ELEMENT* pzVolume = nullptr;
    const std::string strName = "Vol" + std::to_string(iId);
    SAMPLE_CHECK(ax_addvol3(reinterpret_cast<AX_ELEMENT*>(pzBody), iId, 0, 1, 1, zColor, 0.01, 0.001, strName.c_str(),
                            &pzVolume));
    SAMPLE_CHECK(ax_addshl2(pzVolume, iId, 0, ppzShell));
    return true;
}

// One side of a loop: from vertex iFrom to vertex iTo along the curve in
// 3D and straight from adFrom to adTo in the surface's parameters. A side
// without a curve runs the edge of side iSameAs backwards: the second use
// of a seam.
struct st_Side {
    int iFrom = 0;
    int iTo = 0;
    // Borrowed: the caller's smart pointer must keep the curve alive until the loop is built.
    NW_CURVE* pzCurve = nullptr;
    // An index into the same list of sides. It must be lower than this side's own index and name a
    // side that has a curve.
    int iSameAs = -1;
    std::array<double, 2> adFrom{};
    std::array<double, 2> adTo{};
};

// A loop of the face from its sides, in their order; an edge whose two ends
// are one vertex is closed.
bool st_AddLoopOfSides(AX_ELEMENT* pzFace, AX_ELEMENT* pzTSur, const std::vector<std::array<double, 3>>& vadVertex,
                       const std::vector<st_Side>& vzSide, st_Ids& zIds, std::string* pstrError,
                       AX_ELEMENT** ppzLoop = nullptr)
{
    AX_ELEMENT* pzLoop = nullptr;
    SAMPLE_CHECK(ax_addlop2(pzFace, ++zIds.iLoop, &pzLoop));
    // The vertices are made anew for each loop, so faces that touch, or a face's outer loop and
    // its hole, share none.
    std::vector<AX_ELEMENT*> vpzVertex(vadVertex.size(), nullptr);
    for (size_t k = 0; k < vadVertex.size(); ++k)
        SAMPLE_CHECK(ax_AddVertex(++zIds.iVertex, 0, 1, 1, 0, -1, vadVertex[k].data(), &vpzVertex[k]));
    double adTol[3] = {0, 0, 0};
    SAMPLE_CHECK(ax_GetTol(adTol));
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // The knots of a straight line in (u, v): order 2 with two points.
    const double adUvKnot[4] = {0, 0, 1, 1};
    // Holds the edge made for each side. The entry of a side that reuses an edge stays null, so it
    // cannot be reused in turn.
    std::vector<AX_ELEMENT*> vpzEdge(vzSide.size(), nullptr);
    for (size_t k = 0; k < vzSide.size(); ++k) {
        const st_Side& z = vzSide[k];
        AX_ELEMENT* pzUvc = nullptr;
        if (z.pzCurve == nullptr) {
            // Also catches a side left at its defaults, with neither a curve nor an index. An
            // index of k or more would name an edge not made yet.
            if (z.iSameAs < 0 || static_cast<size_t>(z.iSameAs) >= k)
                return st_Fail(pstrError, "a side reuses no earlier edge");
            // The 2D geometry runs as its edge does.
            const double adPoint[4] = {z.adTo[0], z.adTo[1], z.adFrom[0], z.adFrom[1]};
            // The second use passes -1 where the first passes 1, and its end points are swapped.
            // On the seam cylinder, side 3 runs down from (0, 1) to (0, 0), but its line is stored
            // upwards, as the edge made by side 1 runs.
            SAMPLE_CHECK(ax_adduv2(pzTSur, vpzEdge[static_cast<size_t>(z.iSameAs)], nullptr, -1, -1, 2, 2, 2, adUvKnot,
                                   adPoint, &pzUvc));
        } else {
            // Every side lies in a plane (a straight one too); a planar flag
            // left open would read as not planar, and the side's circle be
            // lost.
            int32_t iPlanar = 0;
            SAMPLE_CHECK(nwPlnChk(&zTol, z.pzCurve, &iPlanar, nullptr, nullptr));
            // Closed, planar and rational are derived from the side: the bottom circle of the seam
            // cylinder starts and ends at vertex 0 and is therefore closed. Order and point count
            // are read from the same curve that is handed over.
            SAMPLE_CHECK(ax_CreateEdge2(++zIds.iEdge, 0, 1, 1, -1, 0, 0, 0, 0, z.iFrom == z.iTo ? 1 : 0,
                                        iPlanar != 0 ? 1 : 0, z.pzCurve->ratflg != 0 ? 1 : 0, 4, z.pzCurve->mord,
                                        z.pzCurve->ncpnt, nullptr, nullptr, z.pzCurve, &vpzEdge[k]));
            // Start vertex first, then end vertex; this is the direction in which the curve and
            // the line in (u, v) run.
            SAMPLE_CHECK(ax_AttachVertexToEdge(vpzEdge[k], vpzVertex[static_cast<size_t>(z.iFrom)],
                                               vpzVertex[static_cast<size_t>(z.iTo)]));
            const double adPoint[4] = {z.adFrom[0], z.adFrom[1], z.adTo[0], z.adTo[1]};
            SAMPLE_CHECK(ax_adduv2(pzTSur, vpzEdge[k], nullptr, 1, static_cast<int>(k) + 1, 2, 2, 2, adUvKnot,
                                   adPoint, &pzUvc));
        }
        // The sides are attached in list order, so the list has to go round the loop without
        // jumps.
        SAMPLE_CHECK(ax_atlpuv2(pzLoop, pzUvc));
    }
    if (ppzLoop != nullptr)
        *ppzLoop = pzLoop;
    return true;
}

// A loop of the face from its sides: side k runs from vertex point k to
// point k + 1 along the curve in 3D and straight from (u, v) corner k to
// corner k + 1 in the surface's parameters.
bool st_AddLoop(AX_ELEMENT* pzFace, AX_ELEMENT* pzTSur, const std::array<CurvePtr, 4>& apzSide,
                const std::array<std::array<double, 3>, 4>& aadVertex, const double adUv[4][2], st_Ids& zIds,
                std::string* pstrError, AX_ELEMENT** ppzLoop = nullptr)
{
    // The curves are handed on as raw pointers; apzSide keeps owning them.
    std::vector<st_Side> vzSide(4);
    for (int k = 0; k < 4; ++k) {
        // Wraps from 3 to 0, so the last side closes the loop at the first corner.
        const int kNext = (k + 1) % 4;
        vzSide[static_cast<size_t>(k)] = {k, kNext, apzSide[static_cast<size_t>(k)].get(), -1,
                                          {adUv[k][0], adUv[k][1]}, {adUv[kNext][0], adUv[kNext][1]}};
    }
    return st_AddLoopOfSides(pzFace, pzTSur, {aadVertex.begin(), aadVertex.end()}, vzSide, zIds, pstrError, ppzLoop);
}

// The face on the surface in the shell, bounded by the four sides of its
// control net, counter-clockwise in (u, v) from (0, 0).
bool st_AddPatchFace(AX_ELEMENT* pzShell, const NF_SURFACE* pzSurface, int iId, st_Ids& zIds, AX_ELEMENT** ppzFace,
                     AX_ELEMENT** ppzTSur, std::string* pstrError)
{
    AX_MATERIAL_COLOR zColor{};
    SAMPLE_CHECK(ax_GetDefaultMaterialColor(&zColor));
    AX_ELEMENT* pzSurf = nullptr;
    // Surface, then ax_cretsr, then face: each call needs the element made by the one before.
    // ppzTSur and ppzFace must not be null, as both are read again below.
    SAMPLE_CHECK(ax_CreateSurface2(0, 1, 1, zColor, 0, pzSurface, &pzSurf));
    SAMPLE_CHECK(ax_cretsr(iId, pzSurf, ppzTSur));
    SAMPLE_CHECK(ax_addfac3(pzShell, *ppzTSur, iId, 1, 0, 1, 1, 0, zColor, ppzFace));

    const int32_t nU = pzSurface->ucpnt;
    const int32_t nV = pzSurface->vcpnt;
    auto point = [&](int32_t i, int32_t j) {
        // The finished surface keeps u fastest, the reverse of the order in which st_Surface
        // passed the points in. With three points along u, point (1, 1) starts at double 4 * (1 +
        // 1 * 3) = 16.
        const double* p = pzSurface->cpnt + 4 * (i + j * nU);
        return Point4{p[0], p[1], p[2], p[3]};
    };
    // The end knots are repeated to the full order, so the net's corner points lie on the surface
    // and can serve as vertices.
    const std::array<int32_t, 2> aiCorner[4] = {{0, 0}, {nU - 1, 0}, {nU - 1, nV - 1}, {0, nV - 1}};
    std::array<std::array<double, 3>, 4> aadVertex;
    for (int k = 0; k < 4; ++k) {
        const Point4 p = point(aiCorner[k][0], aiCorner[k][1]);
        // Back from homogeneous to Cartesian coordinates; the weights of the corner points are 1
        // in the nets built here.
        aadVertex[k] = {p[0] / p[3], p[1] / p[3], p[2] / p[3]};
    }
    std::array<CurvePtr, 4> apzSide;
    // An outer row of the net, with the knots of its direction, is the surface's boundary curve
    // there. The cone's collapsed side 2 gets a curve as well, though its loop does not use it.
    for (int k = 0; k < 4; ++k) {
        const bool bAlongU = k % 2 == 0;
        const int32_t n = bAlongU ? nU : nV;
        const int32_t iOrder = bAlongU ? pzSurface->uord : pzSurface->vord;
        const double* adKnot = bAlongU ? pzSurface->uknot : pzSurface->vknot;
        std::vector<double> vdPoint;
        for (int32_t m = 0; m < n; ++m) {
            // Side 0 runs along v-min with rising u, side 1 along u-max with rising v, side 2
            // along v-max with falling u and side 3 along u-min with falling v.
            const int32_t i = k == 0 ? m : k == 1 ? nU - 1 : k == 2 ? nU - 1 - m : 0;
            const int32_t j = k == 0 ? 0 : k == 1 ? m : k == 2 ? nV - 1 : nV - 1 - m;
            // Copied in homogeneous form, weights included, so a circular side stays an exact
            // circle.
            for (double d : point(i, j))
                vdPoint.push_back(d);
        }
        std::vector<double> vdKnot(adKnot, adKnot + iOrder + n);
        // Sides 2 and 3 take their points backwards, so the knots have to be mirrored too: a knot
        // at 0.25 moves to 0.75, and the reversal puts them back into rising order. This holds for
        // knots over 0 to 1.
        if (k >= 2) {
            for (double& d : vdKnot)
                d = 1.0 - d;
            std::reverse(vdKnot.begin(), vdKnot.end());
        }
        NW_CURVE* pzCurve = nullptr;
        SAMPLE_CHECK(nwStNURB2(iOrder, n, vdPoint.data(), vdKnot.data(), 3, 1, &pzCurve));
        apzSide[k].reset(pzCurve);
    }
    const double adUv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // k picks the curve and the (u, v) corners, while iFrom and iTo index the vertex list passed
    // along with the sides. The two numberings differ where corners of the net fall together.
    auto side = [&](int iFrom, int iTo, int k, int iSameAs) {
        const int kNext = (k + 1) % 4;
        return st_Side{iFrom, iTo, iSameAs < 0 ? apzSide[static_cast<size_t>(k)].get() : nullptr, iSameAs,
                       {adUv[k][0], adUv[k][1]}, {adUv[kNext][0], adUv[kNext][1]}};
    };
    // In space corner 1 coincides with corner 0 and corner 2 with corner 3, so two vertices are
    // enough. The four sides use three edges, since side 3 names side 1 as its edge.
    if (pzSurface->uclsflg == 1) {
        // Closed in u: the bottom and top circles begin and end at the
        // seam, which the loop runs up at u-max and down again at u-min.
        return st_AddLoopOfSides(*ppzFace, *ppzTSur, {aadVertex[0], aadVertex[3]},
                                 {side(0, 0, 0, -1), side(0, 1, 1, -1), side(1, 1, 2, -1), side(1, 0, 3, 1)}, zIds,
                                 pstrError);
    }
    // Corners 2 and 3 are both the apex, so side 3 starts at vertex 2. In (u, v) side 1 ends at
    // (1, 1) and side 3 starts at (0, 1); the gap between them is the pole.
    if (pzSurface->vpolflg == 2) {
        // The v-max side collapses to the apex: a loop of three edges; the
        // edge along the pole is left to the UV computation.
        return st_AddLoopOfSides(*ppzFace, *ppzTSur, {aadVertex[0], aadVertex[1], aadVertex[2]},
                                 {side(0, 1, 0, -1), side(1, 2, 1, -1), side(2, 0, 3, -1)}, zIds, pstrError);
    }
    return st_AddLoop(*ppzFace, *ppzTSur, apzSide, aadVertex, adUv, zIds, pstrError);
}

// A square hole [a, b]^2 in the face's parameters, its sides the surface's
// iso-curves, run clockwise in (u, v) as an inner loop runs.
bool st_AddHole(AX_ELEMENT* pzFace, AX_ELEMENT* pzTSur, const NF_SURFACE* pzSurface, double a, double b, st_Ids& zIds,
                std::string* pstrError)
{
    double adTol[3] = {0, 0, 0};
    SAMPLE_CHECK(ax_GetTol(adTol));
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // a must be less than b and both strictly between 0 and 1, or the hole would not lie inside
    // the outer loop. With 0.3 and 0.7 the first side holds u at 0.3 and runs v from 0.3 up to
    // 0.7.
    const double adUv[4][2] = {{a, a}, {a, b}, {b, b}, {b, a}};
    std::array<std::array<double, 3>, 4> aadVertex;
    std::array<CurvePtr, 4> apzSide;
    for (int k = 0; k < 4; ++k) {
        // The corners are evaluated on the surface, because inner points of a curved net do not
        // lie on it.
        SAMPLE_CHECK(nfSfVect(pzSurface, adUv[k][0], adUv[k][1], 0, aadVertex[k].data(), nullptr, nullptr));
        // Sides 0 and 2 hold u and run along v, 1 and 3 hold v; 2 and 3 run
        // backwards.
        const bool bHoldsU = k % 2 == 0;
        NW_CURVE* pzIso = nullptr;
        SAMPLE_CHECK(bHoldsU ? nfVisoCv(pzSurface, adUv[k][0], &pzIso) : nfUisoCv(pzSurface, adUv[k][1], &pzIso));
        // Owned, so the full curve is freed at the end of the pass and also when the trimming
        // fails.
        const CurvePtr pzFull(pzIso);
        NW_CURVE* pzPiece = nullptr;
        // One interval serves both directions because the hole is a square in the parameters.
        SAMPLE_CHECK(nwTrmNbs(&zTol, a, b, pzFull.get(), &pzPiece));
        apzSide[k].reset(pzPiece);
        if (k >= 2) {
            NW_CURVE* pzBack = nullptr;
            // The reversed curve is made from the piece first; the reset after it frees that
            // piece.
            SAMPLE_CHECK(nwRevNbs(apzSide[k].get(), &pzBack));
            apzSide[k].reset(pzBack);
        }
    }
    AX_ELEMENT* pzLoop = nullptr;
    if (!st_AddLoop(pzFace, pzTSur, apzSide, aadVertex, adUv, zIds, pstrError, &pzLoop))
        return false;
    // Marks the loop as an inner one; the outer loops get no such call.
    SAMPLE_CHECK(ax_SetLoopType(pzLoop, 1));
    return true;
}

// An empty id or name leaves that attribute unset instead of storing an empty text.
bool st_SetIdAndName(mox::KxmComponent* pzComponent, const std::string& strId, const std::string& strName,
                     std::string* pstrError)
{
    if (!strId.empty())
        SAMPLE_CHECK(q3_SetComponentPermanentId(pzComponent, strId.c_str()));
    if (!strName.empty())
        SAMPLE_CHECK(q3_SetComponentName(pzComponent, strName.c_str()));
    return true;
}

// Writes the given top component; the components the split set names go to
// files of their own, written through the same operator.
class st_Driver : public vuq::KelQox3XmlWriterDriver {
public:
    // The three pointers are borrowed and have to outlive the driver, which st_WritePackage keeps
    // on its stack for a single write.
    st_Driver(mox::KxmModelSession* pzSession, mox::KxmComponent* pzTop,
              vuq::KelQox3XmlWriter::ComponentFileOperator* pzOperator)
        : m_pzSession(pzSession), m_pzTop(pzTop), m_pzOperator(pzOperator)
    {
    }
    void WriteQox3Xml(vuq::KelQox3XmlWriter& zWriter, const vuq::KelQox3XmlWriter::WriteTarget& zTarget) override
    {
        zWriter.WriteQox3(mox::KxmModelSessionPtr(m_pzSession), mox::KxmComponentPtr(m_pzTop), zTarget, m_pzOperator);
    }

private:
    mox::KxmModelSession* m_pzSession;
    mox::KxmComponent* m_pzTop;
    vuq::KelQox3XmlWriter::ComponentFileOperator* m_pzOperator;
};

// Declared ahead because the two need each other: a package is written with an operator, and the
// operator writes further packages through this function.
void st_WritePackage(mox::KxmModelSession* pzSession, mox::KxmComponent* pzTop, const std::string& strPath,
                     const KutVersionInfo& zVersion, int32_t iProductId,
                     vuq::KelQox3XmlWriter::ComponentFileOperator* pzOperator);

class st_SplitOperator : public vuq::KelQox3XmlWriter::ComponentFileOperator {
public:
    // The sets and the version are copied, so the operator does not depend on the caller's
    // objects; the session is only borrowed.
    st_SplitOperator(mox::KxmModelSession* pzSession, std::string strDirectory, const std::set<std::string>& setSplit,
                     const std::set<std::string>& setReferenceOnly, const KutVersionInfo& zVersion,
                     int32_t iProductId)
        : m_pzSession(pzSession),
          m_strDirectory(std::move(strDirectory)),
          m_setSplit(setSplit),
          m_setReferenceOnly(setReferenceOnly),
          m_zVersion(zVersion),
          m_iProductId(iProductId)
    {
    }
    // Decides by id text whether a component is external: "PLATE" in either set gives "PLATE.tbk",
    // and an id in neither set gives an empty name and so no file of its own.
    std::string GetExternalFileName(const mox::KxmComponentPtr&, const std::string& strIdText) override
    {
        return m_setSplit.count(strIdText) != 0 || m_setReferenceOnly.count(strIdText) != 0 ? strIdText + ".tbk"
                                                                                           : std::string();
    }
    bool UsePersistId() override { return false; }
    void WriteExternalFile(vuq::KelQox3XmlWriter*, const mox::KxmComponentPtr& pzComponent,
                           const std::string& strName) override
    {
        // Cuts the four characters of ".tbk" to get back the id, so strName must be a name formed
        // by GetExternalFileName. A reference-only component is named in its parent but not
        // written, even if its id is in the split set too.
        if (m_setReferenceOnly.count(strName.substr(0, strName.size() - 4)) != 0)
            return;
        // Passes itself on, so components inside the external one are split by the same sets and
        // land in the same directory. The directory is simply put in front and must end with a
        // slash or be empty.
        st_WritePackage(m_pzSession, pzComponent.Get(), m_strDirectory + strName, m_zVersion, m_iProductId, this);
    }

private:
    mox::KxmModelSession* m_pzSession;
    std::string m_strDirectory;
    std::set<std::string> m_setSplit;
    std::set<std::string> m_setReferenceOnly;
    KutVersionInfo m_zVersion;
    int32_t m_iProductId;
};

void st_WritePackage(mox::KxmModelSession* pzSession, mox::KxmComponent* pzTop, const std::string& strPath,
                     const KutVersionInfo& zVersion, int32_t iProductId,
                     vuq::KelQox3XmlWriter::ComponentFileOperator* pzOperator)
{
    // Each package has writers of its own, so a nested package does not disturb the one being
    // written around it.
    vuq::KelQox3XmlWriter zXmlWriter(zVersion);
    // Thrown rather than returned, since this function can also run inside the operator's
    // callback, which returns nothing; WriteComponentFile turns the exception into an error text.
    if (ax_ConfigureQox3XmlWriter(&zXmlWriter, iProductId) != 0)
        throw std::runtime_error("ax_ConfigureQox3XmlWriter");
    vuq::KelQox3MvqWriter zWriter;
    // The XML writer has to be registered before WriteMvq. It is declared first and so outlives
    // the package writer that refers to it.
    zWriter.RegisterXmlWriterForQox(&zXmlWriter);
    zWriter.AddMvqAttribute("CompFileVersion", "2");
    zWriter.AddMvqAttribute("ProductId", std::to_string(iProductId).c_str());
    st_Driver zDriver(pzSession, pzTop, pzOperator);
    zWriter.WriteMvq(&zDriver, strPath, vuq::KelQox3MvqWriter::GetMvqVersionFromQoxVersion(zVersion), false);
}

// Keeps the slash: "out/sample.tbk" gives "out/", and a bare "sample.tbk" gives an empty string,
// which leaves the names relative.
std::string st_DirectoryOf(const std::string& strPath)
{
    const size_t i = strPath.find_last_of('/');
    return i == std::string::npos ? std::string() : strPath.substr(0, i + 1);
}

} // namespace

KutVersionInfo SampleVersion()
{
    return KutVersionInfo(3, 4, 0, 0);
}

// Creates the component, its representation and its body, adds a face per patch, settles the flags
// and builds the occurrence tree last. *pzOut is assigned at the very end, so a failure leaves it
// as it was.
bool MakePart(const std::string& strId, const std::string& strName, const std::vector<Patch>& vecPatches, Part* pzOut,
              std::string* pstrError, const BodyLayout& zLayout)
{
    mox::KxmModelSession* pzSession = st_Session();
    if (pzSession == nullptr)
        return st_Fail(pstrError, "q3_GetModel");
    Part z;
    SAMPLE_CHECK(q3_CreateComponent(pzSession, 3, &z.pzComponent));
    if (!st_SetIdAndName(z.pzComponent, strId, strName, pstrError))
        return false;
    SAMPLE_CHECK(q3_CreateBrep(z.pzComponent, &z.pzRep));
    SAMPLE_CHECK(q3_GetCompRepQox2Body(z.pzRep, &z.pzBody));
    // A successful return code does not rule out a null body here, so the pointer is tested as
    // well.
    if (z.pzBody == nullptr)
        return st_Fail(pstrError, "no body");
    // Vertices and edges are created without naming a body, so the right one has to be current
    // before the first face is added.
    SAMPLE_CHECK(ax_SetCurrentBody(z.pzBody));
    st_Ids zIds;
    AX_ELEMENT* pzShell = nullptr;
    int iId = 0;
    for (Patch e : vecPatches) {
        ++iId;
        // With bOneShell the first patch makes volume and shell 1 and the later ones reuse that
        // shell; otherwise each patch gets a volume and shell with its own number.
        if ((pzShell == nullptr || !zLayout.bOneShell) &&
            !st_AddVolumeShell(z.pzBody, zLayout.bOneShell ? 1 : iId, &pzShell, pstrError))
            return false;
        // Patches fill rows of nPerRow, 3 apart in x and 4 in y: with ten a row, patch 12 stands
        // in column 1 of row 1, at (3, 4). Zero or less puts them all into one row.
        const int iColumn = zLayout.nPerRow > 0 ? (iId - 1) % zLayout.nPerRow : iId - 1;
        const int iRow = zLayout.nPerRow > 0 ? (iId - 1) / zLayout.nPerRow : 0;
        const SurfacePtr pzSurface = st_Patch(e, 3.0 * iColumn, 4.0 * iRow);
        if (pzSurface == nullptr)
            return st_Fail(pstrError, "nfStNURB");
        AX_ELEMENT* pzFace = nullptr;
        AX_ELEMENT* pzTSur = nullptr;
        // The hole comes second because it needs the face and the surface element that the first
        // call hands back.
        if (!st_AddPatchFace(pzShell, pzSurface.get(), iId, zIds, &pzFace, &pzTSur, pstrError) ||
            (zLayout.bHoles && !st_AddHole(pzFace, pzTSur, pzSurface.get(), 0.3, 0.7, zIds, pstrError)))
            return false;
    }
    // The flags and uv-curve forms that the creation functions leave open are
    // defined as a read would define them, so that what is written is what a
    // reader makes of it.
    SAMPLE_CHECK(ax_ModifyFlagsForCompatibilityWithoutReadingQOXInBody(z.pzBody));
    SAMPLE_CHECK(q3_CreateComponentOccTree(z.pzComponent, z.pzRep, &z.pzTree));
    *pzOut = z;
    return true;
}

// Has no brep and no body, just an empty representation with its occurrence tree; the content
// comes from AddInstance.
bool MakeAssembly(const std::string& strId, const std::string& strName, Part* pzOut, std::string* pstrError)
{
    mox::KxmModelSession* pzSession = st_Session();
    if (pzSession == nullptr)
        return st_Fail(pstrError, "q3_GetModel");
    Part z;
    SAMPLE_CHECK(q3_CreateComponent(pzSession, 2, &z.pzComponent));
    if (!st_SetIdAndName(z.pzComponent, strId, strName, pstrError))
        return false;
    SAMPLE_CHECK(q3_CreateComponentRepresentation(z.pzComponent, &z.pzRep));
    SAMPLE_CHECK(q3_CreateComponentOccTree(z.pzComponent, z.pzRep, &z.pzTree));
    *pzOut = z;
    return true;
}

bool AddInstance(const Part& zParent, const Part& zChild, double x, double y, double z, std::string* pstrError,
                 mox::KxmOccInst** ppzInst)
{
    mox::KxmOccurrence* pzRoot = nullptr;
    SAMPLE_CHECK(q3_GetOccTreeRootOccurrence(zParent.pzTree, &pzRoot));
    mox::KxmOccInst* pzInst = nullptr;
    // The child's tree is placed, not its geometry copied, so a part can be added several times;
    // WriteSample places its plate twice.
    SAMPLE_CHECK(q3_AddOccurrenceChildFromOccTree(pzRoot, zChild.pzTree, &pzInst));
    // Row by row, with the translation in the last column; there is no rotation or scaling.
    const double adXform[16] = {1, 0, 0, x, 0, 1, 0, y, 0, 0, 1, z, 0, 0, 0, 1};
    SAMPLE_CHECK(q3_SetOccInstTransform(pzInst, adXform));
    if (ppzInst != nullptr)
        *ppzInst = pzInst;
    return true;
}

bool ShowInModel(const Part& zPart, std::string* pstrError)
{
    mox::KxmModelSession* pzSession = st_Session();
    if (pzSession == nullptr)
        return st_Fail(pstrError, "q3_GetModel");
    SAMPLE_CHECK(q3_AttachModelOccTree(pzSession, zPart.pzTree));
    return true;
}

bool SetModelOutputVersionOption(int iMajor, int iMinor, std::string* pstrError)
{
    int iSavedMajor = 0;
    int iSavedMinor = 0;
    // The version reaches the option through the two switches and not through arguments, so they
    // are changed just for the call below and then put back.
    ax_GetSwitch(AX_SW_WRITE_OLD_FILE, &iSavedMajor);
    ax_GetSwitch(AX_SW_WRITE_OLD_FILE_REV, &iSavedMinor);
    ax_SetSwitch(AX_SW_WRITE_OLD_FILE, iMajor);
    ax_SetSwitch(AX_SW_WRITE_OLD_FILE_REV, iMinor);
    // The return code is kept until the switches are restored; leaving here on an error would keep
    // the changed version for later writes.
    const int iRc = ax_CreateQox3IOOptionFromAxModel(nullptr);
    ax_SetSwitch(AX_SW_WRITE_OLD_FILE, iSavedMajor);
    ax_SetSwitch(AX_SW_WRITE_OLD_FILE_REV, iSavedMinor);
    return iRc == 0 || st_Fail(pstrError, "ax_CreateQox3IOOptionFromAxModel");
}

bool WriteComponentFile(mox::KxmComponent* pzTop, const std::string& strPath, const std::set<std::string>& setSplit,
                        const KutVersionInfo& zVersion, int32_t iProductId, std::string* pstrError,
                        const std::set<std::string>& setReferenceOnly, bool bWithUvCurves)
{
    mox::KxmModelSession* pzSession = st_Session();
    if (pzSession == nullptr)
        return st_Fail(pstrError, "q3_GetModel");
    // Done before the writer starts, so that the assigned properties are in place when the
    // components are written.
    SAMPLE_CHECK(ax_AssignPropertiesToQox3Element());
    // The faces' UV curves go into the file, as the neutral-file writer
    // writes them after the pre-processing.
    int iSavedUv = 0;
    ax_GetSwitch(AX_SW_UV_WRITE_SWITCH, &iSavedUv);
    ax_SetSwitch(AX_SW_UV_WRITE_SWITCH, bWithUvCurves ? 2 : 0);
    // Puts the switch back on each way out of the function, including the returns from the catch
    // blocks.
    struct Restore {
        int iValue;
        ~Restore() { ax_SetSwitch(AX_SW_UV_WRITE_SWITCH, iValue); }
    } zRestore{iSavedUv};
    try {
        // The split files go next to the top file, since their directory is taken from strPath.
        st_SplitOperator zOperator(pzSession, st_DirectoryOf(strPath), setSplit, setReferenceOnly, zVersion,
                                   iProductId);
        st_WritePackage(pzSession, pzTop, strPath, zVersion, iProductId, &zOperator);
    } catch (const KxuException& e) {
        // Exceptions from nested packages end up here too, so the path in the text is that of the
        // top file even if another file failed.
        return st_Fail(pstrError, std::string("writing ") + strPath + ": " + e.GetMessage());
    } catch (const std::exception& e) {
        return st_Fail(pstrError, std::string("writing ") + strPath + ": " + e.what());
    }
    return true;
}

bool WriteRedFile(const std::string& strPath, const std::vector<RedRecord>& vecRecords, std::string* pstrError)
{
    // The first line is not a record; the reader looks for components after it.
    std::string strText = "1\n";
    for (const RedRecord& z : vecRecords) {
        // Ids and file names are written as they are and must not contain tabs or line ends, which
        // separate fields and records. Property keys and values are encoded below and may hold
        // such characters: "Name" becomes "TmFtZQ==".
        strText += "component\t" + z.strId + "\t" + z.strFallback + "\t" + z.strPrimary + "\t" + z.strSub;
        for (const auto& zPair : z.mapSystem)
            strText += "\tS\t" + marlit::EncodeBase64(zPair.first) + "\t" + marlit::EncodeBase64(zPair.second);
        for (const auto& zPair : z.mapUser)
            strText += "\tU\t" + marlit::EncodeBase64(zPair.first) + "\t" + marlit::EncodeBase64(zPair.second);
        strText += "\n";
    }
    // Binary mode keeps the line feeds and the byte count as built.
    FILE* pzFile = std::fopen(strPath.c_str(), "wb");
    if (pzFile == nullptr)
        return st_Fail(pstrError, "cannot create " + strPath);
    const bool bWritten = std::fwrite(strText.data(), 1, strText.size(), pzFile) == strText.size();
    // Closed whether or not the write succeeded, so the handle is not leaked. The result counts,
    // because buffered bytes may fail to reach the disk only at this point.
    const bool bClosed = std::fclose(pzFile) == 0;
    return (bWritten && bClosed) || st_Fail(pstrError, "cannot write " + strPath);
}

bool WriteSample(const std::string& strDirectory, const KutVersionInfo& zVersion, std::string* pstrError,
                 Part* pzAssembly, bool bWithUvCurves)
{
    // An empty directory stays empty and means the current one; appending a slash to it would name
    // the root.
    const std::string strDir = strDirectory.empty() || strDirectory.back() == '/' ? strDirectory : strDirectory + "/";
    Part zPlate, zBump, zAssembly;
    // Two parts give three instances, as the plate is placed twice. The chain stops at the first
    // failure, whose text is then in pstrError.
    if (!MakePart("PLATE", "plate", {Patch::Plane, Patch::Cylinder}, &zPlate, pstrError) ||
        !MakePart("BUMP", "bump", {Patch::Nurbs, Patch::Plane}, &zBump, pstrError) ||
        !MakeAssembly("ASM", "sample assembly", &zAssembly, pstrError) ||
        !AddInstance(zAssembly, zPlate, 10, 0, 0, pstrError) || !AddInstance(zAssembly, zBump, 0, 20, 0, pstrError) ||
        !AddInstance(zAssembly, zPlate, 0, 0, -30.5, pstrError))
        return false;
    if (!WriteComponentFile(zAssembly.pzComponent, strDir + "sample.tbk", {"PLATE", "BUMP"}, zVersion, 100001,
                            pstrError, {}, bWithUvCurves))
        return false;
    // Set once the component files are written, so the caller gets the assembly even if a ".red"
    // file fails after this.
    if (pzAssembly != nullptr)
        *pzAssembly = zAssembly;
    // The first record describes the file's own component, so it names no sub-file; naming
    // "sample" would make the file its own child.
    RedRecord zTop{"ASM", "sample.tbk", "sample.tbk", "", {}, {}};
    RedRecord zPlateRecord{"PLATE", "PLATE.tbk", "PLATE.tbk", "PLATE", {{"Name", "Plate of the sample"}},
                           {{"Material", "steel"}}};
    RedRecord zBumpRecord{"BUMP", "BUMP.tbk", "BUMP.tbk", "BUMP", {{"Name", "Bump of the sample"}}, {}};
    // A part's own file names the part again, and the later record replaces the parent's. It is
    // therefore a copy with the same properties, with just the sub-file cleared; a bare record
    // would lose them.
    RedRecord zPlateSelf = zPlateRecord;
    zPlateSelf.strSub.clear();
    RedRecord zBumpSelf = zBumpRecord;
    zBumpSelf.strSub.clear();
    return WriteRedFile(strDir + "sample.red", {zTop, zPlateRecord, zBumpRecord}, pstrError) &&
           WriteRedFile(strDir + "PLATE.red", {zPlateSelf}, pstrError) &&
           WriteRedFile(strDir + "BUMP.red", {zBumpSelf}, pstrError);
}

// Each instance places one body, while faces are counted once per part, however often it is
// placed: 3 parts of 20 faces with 100 instances give 100 bodies and 60 faces. The cast widens the
// product before it can overflow an int.
ScaleCounts CountsOf(const ScaleModel& zModel)
{
    ScaleCounts z;
    z.nPlacedBodies = zModel.nInstances;
    z.nFaces = static_cast<int64_t>(zModel.nParts) * zModel.nFacesPerPart;
    return z;
}

bool WriteScaleModel(const std::string& strDirectory, const ScaleModel& zModel, const KutVersionInfo& zVersion,
                     std::string* pstrError, Part* pzAssembly)
{
    // An instance per part is required because the parts are dealt out in turn below; with fewer,
    // some parts would not appear in the assembly.
    if (zModel.nParts < 1 || zModel.nInstances < zModel.nParts || zModel.nFacesPerPart < 1)
        return st_Fail(pstrError, "a scale model needs a part, an instance per part and a face per part");
    const std::string strDir = strDirectory.empty() || strDirectory.back() == '/' ? strDirectory : strDirectory + "/";
    const Patch aePatch[4] = {Patch::Plane, Patch::Cylinder, Patch::Torus, Patch::Nurbs};
    std::vector<Patch> vecPatches;
    // The four kinds repeat in turn: six faces give plane, cylinder, torus, bump, plane, cylinder.
    for (int k = 0; k < zModel.nFacesPerPart; ++k)
        vecPatches.push_back(aePatch[k % 4]);
    BodyLayout zLayout;
    zLayout.bOneShell = true;
    zLayout.bHoles = true;
    zLayout.nPerRow = 10;
    Part zAssembly;
    if (!MakeAssembly("SCALE", "scale assembly", &zAssembly, pstrError))
        return false;
    // Sized once, so that each part can be filled in place and looked up by its index later.
    std::vector<Part> vecParts(static_cast<size_t>(zModel.nParts));
    std::set<std::string> setSplit;
    for (int i = 0; i < zModel.nParts; ++i) {
        const std::string strId = "P" + std::to_string(i + 1);
        if (!MakePart(strId, "part " + std::to_string(i + 1), vecPatches, &vecParts[static_cast<size_t>(i)], pstrError,
                      zLayout))
            return false;
        // Each part's id goes into the split set, so the parts get files P1.tbk, P2.tbk and so on
        // next to scale.tbk.
        setSplit.insert(strId);
    }
    // The instances on a square grid wide enough for a body of ten faces a
    // row.
    const double dPitch = 3.0 * zLayout.nPerRow + 10.0 + 4.0 * (zModel.nFacesPerPart / zLayout.nPerRow);
    // The square root rounded up: 10 instances take 4 columns and so 3 rows, the last one partly
    // filled.
    const int nColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(zModel.nInstances))));
    // With 25 faces a part the pitch is 30 + 10 + 4 * 2 = 48, as 25 / 10 is a whole-number
    // division. In 4 columns, instance 5 then stands at (48, 48).
    for (int i = 0; i < zModel.nInstances; ++i)
        if (!AddInstance(zAssembly, vecParts[static_cast<size_t>(i % zModel.nParts)], dPitch * (i % nColumns),
                         dPitch * (i / nColumns), 0, pstrError))
            return false;
    if (!WriteComponentFile(zAssembly.pzComponent, strDir + "scale.tbk", setSplit, zVersion, 100001, pstrError))
        return false;
    if (pzAssembly != nullptr)
        *pzAssembly = zAssembly;
    return true;
}

} // namespace marlit_sample
