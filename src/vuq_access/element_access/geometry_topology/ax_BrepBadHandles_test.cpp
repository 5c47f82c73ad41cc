// The B-rep accessors of curves, edges, loops, uv-curves and points with a
// handle of another kind and a handle whose object is gone: each refuses
// with 99 and a record under its own name, and none reads the handle as
// what it is not.
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/body_model/ax_GetPointData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_access/element_access/body_model/ax_SetPointData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"

#include "vuq_access/element_access/geometry_topology/ax_BrepAccessTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Runs a table of accessors against two bad handles per row, then checks the layer setters on dead
// handles one by one. The base fixture's cube supplies live handles of a wrong kind. DeadHandle
// supplies pinned headers whose object is terminated, and the fixture unlocks them in TearDown. A
// refusal is judged by its return code together with the record found in m_zLog.
class BrepBadHandleTest : public axtest::BrepAccessFixture {};

TEST_F(BrepBadHandleTest, AnotherKindOrAGoneObjectEndsIn99WithARecord)
{
    // The lambdas in the table capture these outputs by reference; only the return codes and
    // records are checked, not what the outputs hold.
    int iValue = 0;
    AX_ELEMENT* pOut = nullptr;
    double adXyz[3] = {};
    const struct Case {
        const char* acName;
        std::function<int(AX_ELEMENT*)> fnCall;
        AX_ELEMENT* pOtherKind;
        // Allocated as the kind the accessor expects, so the missing object is the only thing
        // wrong with it.
        AX_ELEMENT* pGone;
    } azCase[] = {
        {"ax_GetCurveModifyNum", [&](AX_ELEMENT* p) { return ax_GetCurveModifyNum(p, &iValue); }, m_zCube.vEdge[0],
         DeadHandle<mox::KxmBrepCurve>(ax_AllocateCurve)},
        {"ax_IncrementCurveModification", [&](AX_ELEMENT* p) { return ax_IncrementCurveModification(p); },
         m_zCube.vLoop[0], DeadHandle<mox::KxmBrepCurve>(ax_AllocateCurve)},
        {"ax_GetCurveLayer", [&](AX_ELEMENT* p) { return ax_GetCurveLayer(p, &iValue); }, PointOf(m_zCube.vVertex[0]),
         DeadHandle<mox::KxmBrepCurve>(ax_AllocateCurve)},
        {"ax_GetEdgeCurve", [&](AX_ELEMENT* p) { return ax_GetEdgeCurve(p, &pOut); }, CurveOf(m_zCube.vEdge[0]),
         DeadHandle<mox::KxmBrepEdge>(ax_AllocateEdge)},
        {"ax_SetEdgeDummy", [&](AX_ELEMENT* p) { return ax_SetEdgeDummy(p, 0, 1); }, m_zCube.vFace[0],
         DeadHandle<mox::KxmBrepEdge>(ax_AllocateEdge)},
        {"ax_GetLoopType", [&](AX_ELEMENT* p) { return ax_GetLoopType(p, &iValue); }, m_zCube.vEdge[0],
         DeadHandle<mox::KxmBrepLoop>(ax_AllocateLoop)},
        {"ax_SetLoopType", [&](AX_ELEMENT* p) { return ax_SetLoopType(p, 1); }, m_zCube.vFace[0],
         DeadHandle<mox::KxmBrepLoop>(ax_AllocateLoop)},
        {"ax_GetUvcEdge", [&](AX_ELEMENT* p) { return ax_GetUvcEdge(p, &pOut); }, m_zCube.vEdge[0],
         DeadHandle<mox::KxmBrepTEdge>(ax_AllocateUVCrv)},
        {"ax_SetUvcSeamFlag", [&](AX_ELEMENT* p) { return ax_SetUvcSeamFlag(p, 1); }, m_zCube.vLoop[0],
         DeadHandle<mox::KxmBrepTEdge>(ax_AllocateUVCrv)},
        {"ax_GetPointGeometry", [&](AX_ELEMENT* p) { return ax_GetPointGeometry(p, adXyz); }, m_zCube.vVertex[0],
         DeadHandle<mox::KxmBrepPoint>(ax_AllocatePoint)},
        {"ax_SetPointDispAttr", [&](AX_ELEMENT* p) { return ax_SetPointDispAttr(p, 1, 0); }, CurveOf(m_zCube.vEdge[0]),
         DeadHandle<mox::KxmBrepPoint>(ax_AllocatePoint)},
    };
    for (const Case& c : azCase) {
        for (AX_ELEMENT* p : {c.pOtherKind, c.pGone}) {
            SCOPED_TRACE(std::string(c.acName) + (p == c.pGone ? " gone" : " other kind"));
            // Without this, a record left by the previous handle under the same function name
            // could satisfy the check below.
            erClear();
            EXPECT_EQ(99, c.fnCall(p));
            // The two refusals differ in text: a live object of another kind is an invalid type,
            // while a gone object counts as a null pointer although the handle itself is not null.
            EXPECT_TRUE(m_zLog.Has(c.acName, p == c.pGone ? "NULL pointer" : "Invalid Type"));
        }
    }
    // Removing what a gone curve or point no longer has is no failure;
    // storing on it is.
    AX_ELEMENT* pGoneCurve = DeadHandle<mox::KxmBrepCurve>(ax_AllocateCurve);
    // Layer -1 and a null text are the removal forms of these setters, so they return 0 even with
    // no object behind the handle.
    EXPECT_EQ(0, ax_SetCurveLayer(pGoneCurve, -1));
    EXPECT_EQ(0, ax_SetCurveLayerText(pGoneCurve, nullptr));
    erClear();
    EXPECT_EQ(99, ax_SetCurveLayer(pGoneCurve, 3));
    // For a store, the text looked for is the name of the object pointer, not the wording used in
    // the table.
    EXPECT_TRUE(m_zLog.Has("ax_SetCurveLayer", "pzMoxCurve"));
    AX_ELEMENT* pGonePoint = DeadHandle<mox::KxmBrepPoint>(ax_AllocatePoint);
    EXPECT_EQ(0, ax_SetPointLayer(pGonePoint, -1));
    // The curve covers a refused layer number and the point a refused layer text, so both kinds of
    // store are tried on a dead handle.
    EXPECT_EQ(99, ax_SetPointLayerText(pGonePoint, "x"));
    // The log was last cleared before the curve's refusal, so the function name is what ties this
    // record to the point.
    EXPECT_TRUE(m_zLog.Has("ax_SetPointLayerText", "pzMoxPoint"));
}

} // namespace
