// A body made through the element creators, in the order and the forms a
// record reader uses them, reads back the same through the legacy lists,
// through the object model, and after its session went through an archive
// and was registered again as a body of a legacy model.
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"

#include "vuq_element/brep_edit/body_marks/BodyOperation.h"
#include "vuq_element/brep_edit/body_marks/KelCompRepImpl.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateCurve.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_env/environment/KevObjectPlugin.h"
#include "vuq_list/ax_VertexEdgeUse.h"

#include "hdr/testing/SessionArchive.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmOccTree.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

using namespace axtest;
using mox::KxmSmartPtr;

namespace {

// ---- Pictures: one text line per element, the same from either view ----

std::string Num(double d)
{
    // "%.9g" gives at most 16 characters, as in "-1.23456789e-308", so 32 bytes hold any result
    // with its terminator.
    char ac[32];
    // Adding 0.0 turns a negative zero into a positive one, so a coordinate that came out as -0
    // prints "0" and matches its counterpart. Nine significant digits also keep rounding in the
    // last bits of a double from making two pictures differ.
    std::snprintf(ac, sizeof(ac), "%.9g", d + 0.0);
    return ac;
}

std::string PointText(const double* ad)
{
    return "(" + Num(ad[0]) + "," + Num(ad[1]) + "," + Num(ad[2]) + ")";
}

// Order, knots and homogeneous control points.
std::string CurveText(const NW_CURVE* pz)
{
    // An element without a curve gives a fixed word instead of being skipped, so a curve lost in
    // one view shows up as a difference in that element's line.
    if (pz == nullptr)
        return "none";
    // The number of doubles per control point comes from the curve itself, since this text serves
    // both edge curves in space and uv-curves. The line from (0,0,0) to (1,0,0) has order 2 and 2
    // control points, hence 2 + 2 = 4 knots and 2 * 4 values: "o2 k 0 0 1 1 p 0 0 0 1 1 0 0 1".
    int32_t nComp = 0;
    nwGetCmpCtp(pz, &nComp);
    std::string s = "o" + std::to_string(pz->mord) + " k";
    for (int32_t i = 0; i < pz->mord + pz->ncpnt; ++i)
        s += " " + Num(pz->knot[i]);
    s += " p";
    for (int32_t i = 0; i < pz->ncpnt * nComp; ++i)
        s += " " + Num(pz->cpnt[i]);
    return s;
}

// Gives type, both orders and the control points, taking four doubles per point. For a plane of 2
// x 2 points that is 16 numbers. Unlike the curve text it leaves the knots out.
std::string SurfaceText(const NF_SURFACE* pz)
{
    if (pz == nullptr)
        return "none";
    std::string s = "t" + std::to_string(pz->type) + " o" + std::to_string(pz->uord) + "x" +
                    std::to_string(pz->vord) + " p";
    for (int32_t i = 0; i < 4 * pz->ucpnt * pz->vcpnt; ++i)
        s += " " + Num(pz->cpnt[i]);
    return s;
}

int32_t OmId(const mox::KxmObject* pz)
{
    // A null relation prints as -999, which no element of the cube carries as an id, so a missing
    // parent or vertex in the object model cannot pass for a real one. The static cast is
    // unchecked: callers must pass elements, not other kinds of object.
    return pz == nullptr ? -999 : static_cast<const mox::KxmElement*>(pz)->GetElementId();
}

template <class T>
int32_t OmId(const KxmSmartPtr<T>& pz)
{
    // Goes through the base pointer, so one overload serves smart pointers to every element class,
    // null ones included.
    return OmId(static_cast<const mox::KxmObject*>(pz.Get()));
}

// Shared by both pictures, so the two can differ only in the edge id and sense, which each caller
// finds through its own view. Sense above zero prints "+", below zero "-", and zero "?", which
// marks a direction that could not be read.
std::string UvcText(int32_t iEdgeId, int iSense, const KxmSmartPtr<mox::KxmBrepTEdge>& pzUvc)
{
    const KxmSmartPtr<mox::KxmBrepUVGeom> pzGeom = pzUvc->GetUVGeom();
    return " [e" + std::to_string(iEdgeId) + (iSense > 0 ? "+" : iSense < 0 ? "-" : "?") + " b" +
           std::to_string(pzUvc->GetBoundaryForVuqInternalUse()) + " " +
           CurveText(pzGeom.IsNull() ? nullptr : pzGeom->GetUVCurveForVuqInternalUse()) + "]";
}

// The body as the legacy lists show it: the body's element lists in list
// order, each element's children through their lists, its parents through
// the list layer, every id through ax_getidx; the values (points, flags,
// geometry) of the elements the lists lead to.
std::vector<std::string> LegacyPicture(_AX_BODY* pzBody)
{
    std::vector<std::string> v;
    auto id = [](AX_ELEMENT* p) { return std::to_string(BrepIdOf(p)); };
    // Finds a parent from the child's side: iList names the parent's list that the child sits in.
    // A failed call and a child without a parent both give "-", text that an id in the other
    // picture cannot equal.
    auto parent = [](AX_ELEMENT* p, int iList) {
        AX_ELEMENT* pParent = nullptr;
        if (ax_GetParentElement(p, iList, &pParent) != 0 || pParent == nullptr)
            return std::string("-");
        return std::to_string(BrepIdOf(pParent));
    };

    // Edge ends from the vertex side: each use names its edge and end.
    std::map<AX_ELEMENT*, std::pair<std::string, std::string>> mzEnds;
    // The vertex pass has to come before the edge pass, because it fills mzEnds, from which the
    // edge lines take their ends. An edge that no vertex use names keeps empty strings there and
    // prints as "v-v", so a broken link is visible in the picture.
    for (AX_ELEMENT* pVertex : BrepListOf(pzBody, AX_LIST_BODY_VERTEX)) {
        const double* ad = BrepObjectOf<mox::KxmBrepVertex>(pVertex)->GetPoint()->GetCoord();
        v.push_back("vertex " + id(pVertex) + " " + PointText(ad));
        for (AX_ELEMENT* pUse : BrepListOf(pVertex, AX_LIST_VERTEX_VXE)) {
            AX_ELEMENT* pEdge = nullptr;
            int iEnd = 0;
            if (ax_GetVxeEdge(pUse, &pEdge) != 0 || ax_GetVxeConnection(pUse, &iEnd) != 0)
                v.push_back("  unreadable use");
            else if (iEnd == 1)
                mzEnds[pEdge].first = id(pVertex);
            else if (iEnd == 2)
                mzEnds[pEdge].second = id(pVertex);
        }
    }
    // The use count is the number of uv-curves on the edge. In a closed cube it is 2 for each
    // edge, one from either neighbouring face.
    for (AX_ELEMENT* pEdge : BrepListOf(pzBody, AX_LIST_BODY_EDGE)) {
        const KxmSmartPtr<mox::KxmBrepCurve> pzCurve = BrepObjectOf<mox::KxmBrepEdge>(pEdge)->GetCurve();
        v.push_back("edge " + id(pEdge) + " v" + mzEnds[pEdge].first + "-v" + mzEnds[pEdge].second + " uses " +
                    std::to_string(BrepListOf(pEdge, AX_LIST_EDGE_UVC).size()) + " " +
                    CurveText(pzCurve.IsNull() ? nullptr : pzCurve->GetCurveForVuqInternalUse()));
    }
    for (AX_ELEMENT* pTSur : BrepListOf(pzBody, AX_LIST_BODY_TSUR)) {
        const KxmSmartPtr<mox::KxmBrepSurface> pzSurface = BrepObjectOf<mox::KxmBrepTSurface>(pTSur)->GetSurface();
        std::string s = "tsur " + id(pTSur) + " faces";
        for (AX_ELEMENT* pFace : BrepListOf(pTSur, AX_LIST_TSUR_FACE))
            s += " " + id(pFace);
        v.push_back(s + " " + SurfaceText(pzSurface.IsNull() ? nullptr : pzSurface->GetSurfaceForVuqInternalUse()));
    }
    for (AX_ELEMENT* pFace : BrepListOf(pzBody, AX_LIST_BODY_FACE)) {
        std::string s = "face " + id(pFace) + " tsur " + parent(pFace, AX_LIST_TSUR_FACE) + " loops";
        for (AX_ELEMENT* pLoop : BrepListOf(pFace, AX_LIST_FACE_LOOP))
            s += " " + id(pLoop);
        s += " uses";
        // Each face use is written as shell id and direction, so "s1:1" is a use by shell 1 with
        // direction 1. The shell is reached upwards from the use, which checks the link opposite
        // to the one the shell lines follow.
        for (AX_ELEMENT* pTFace : BrepListOf(pFace, AX_LIST_FACE_TFACE))
            s += " s" + parent(pTFace, AX_LIST_SHELL_TFACE) + ":" +
                 std::to_string(BrepObjectOf<mox::KxmBrepTFace>(pTFace)->GetDirectionForVuqInternalUse());
        v.push_back(s);
    }
    for (AX_ELEMENT* pLoop : BrepListOf(pzBody, AX_LIST_BODY_LOOP)) {
        std::string s = "loop " + id(pLoop) + " face " + parent(pLoop, AX_LIST_FACE_LOOP) + " type " +
                        std::to_string(BrepObjectOf<mox::KxmBrepLoop>(pLoop)->GetLoopTypeForVuqInternalUse());
        for (AX_ELEMENT* pUvc : BrepListOf(pLoop, AX_LIST_LOOP_UVC)) {
            // The loop leads down to the uv-curve and the uv-curve leads back up to its edge, so a
            // line such as "[e5+ ...]" depends on both relations. A failed direction call is
            // folded into sense 0 and shows as "?" instead of stopping the picture.
            AX_ELEMENT* pEdge = nullptr;
            ax_GetParentElement(pUvc, AX_LIST_EDGE_UVC, &pEdge);
            int iSense = 0;
            if (ax_getdir(pUvc, &iSense) != 0)
                iSense = 0;
            s += UvcText(BrepIdOf(pEdge), iSense, BrepObjectOf<mox::KxmBrepTEdge>(pUvc));
        }
        v.push_back(s);
    }
    for (AX_ELEMENT* pShell : BrepListOf(pzBody, AX_LIST_BODY_SHELL)) {
        std::string s = "shell " + id(pShell) + " volume " + parent(pShell, AX_LIST_VOLUME_SHELL) + " state " +
                        std::to_string(BrepObjectOf<mox::KxmBrepShell>(pShell)->GetOpenCloseForVuqInternalUse()) +
                        " faces";
        for (AX_ELEMENT* pTFace : BrepListOf(pShell, AX_LIST_SHELL_TFACE))
            s += " " + parent(pTFace, AX_LIST_FACE_TFACE);
        v.push_back(s);
    }
    for (AX_ELEMENT* pVolume : BrepListOf(pzBody, AX_LIST_BODY_VOLUME)) {
        std::string strName;
        // The name is read as a text property of the object behind the legacy element. If the
        // property is absent the string stays as it was made, empty, unless the call itself writes
        // to it.
        BrepObjectOf<mox::KxmElement>(pVolume)->GetTextProperty("$Name", &strName);
        std::string s = "volume " + id(pVolume) + " " + strName + " shells";
        for (AX_ELEMENT* pShell : BrepListOf(pVolume, AX_LIST_VOLUME_SHELL))
            s += " " + id(pShell);
        v.push_back(s);
    }
    return v;
}

// The same from the comp rep's B-rep scope, through the object model's own
// relations and ids.
std::vector<std::string> ObjectModelPicture(const KxmSmartPtr<mox::KxmCompRep>& pzRep)
{
    std::vector<std::string> v;
    const KxmSmartPtr<mox::KxmCompRepScope> pzScope = pzRep->GetCompRepScope();
    // Copies the members of a scope list into a container before the loop walks them.
    auto each = [&](const mox::KxmCompRepBackNetListRUH& zList) { return zList.CollectMembers(); };
    // The second argument is a typed null pointer that is never followed; it only lets the generic
    // lambda deduce the class to convert to. The caller must name the class that the scope list
    // really holds.
    auto as = [](const KxmSmartPtr<mox::KxmElement>& pz, auto* pType) {
        using T = std::remove_pointer_t<decltype(pType)>;
        return KxmSmartPtr<T>(pz.GetObjectHeader());
    };
    // The blocks below follow the same order of kinds as the legacy picture (vertices, edges,
    // trimmed surfaces, faces, loops, shells, volumes) and spell their lines the same way. The
    // tests compare the whole text, so a change to the wording or order of one picture has to be
    // made in the other too.
    for (const auto& pzE : each(pzScope->GetVertexList())) {
        const auto pz = as(pzE, static_cast<mox::KxmBrepVertex*>(nullptr));
        v.push_back("vertex " + std::to_string(OmId(pz)) + " " + PointText(pz->GetPoint()->GetCoord()));
    }
    for (const auto& pzE : each(pzScope->GetEdgeList())) {
        const auto pz = as(pzE, static_cast<mox::KxmBrepEdge*>(nullptr));
        const KxmSmartPtr<mox::KxmBrepCurve> pzCurve = pz->GetCurve();
        // Here the ends come straight from the edge's start and end vertex, while the legacy
        // picture gathers them from the vertex uses. Equal lines therefore show that the two
        // directions of the relation agree.
        v.push_back("edge " + std::to_string(OmId(pz)) + " v" + std::to_string(OmId(pz->GetStartVertex())) + "-v" +
                    std::to_string(OmId(pz->GetEndVertex())) + " uses " + std::to_string(pz->GetTEdgeList().GetSize()) +
                    " " + CurveText(pzCurve.IsNull() ? nullptr : pzCurve->GetCurveForVuqInternalUse()));
    }
    for (const auto& pzE : each(pzScope->GetTSurfaceList())) {
        const auto pz = as(pzE, static_cast<mox::KxmBrepTSurface*>(nullptr));
        std::string s = "tsur " + std::to_string(OmId(pz)) + " faces";
        // The faces of a surface are found by scanning all faces of the scope and comparing their
        // surface, so they come out in the order of the face list. In the cube a surface has one
        // face, so this order cannot differ from that of the surface's own list.
        for (const auto& pzFace : each(pzScope->GetFaceList()))
            if (as(pzFace, static_cast<mox::KxmBrepFace*>(nullptr))->GetTSurface() == pz)
                s += " " + std::to_string(OmId(pzFace));
        const KxmSmartPtr<mox::KxmBrepSurface> pzSurface = pz->GetSurface();
        v.push_back(s + " " + SurfaceText(pzSurface.IsNull() ? nullptr : pzSurface->GetSurfaceForVuqInternalUse()));
    }
    for (const auto& pzE : each(pzScope->GetFaceList())) {
        const auto pz = as(pzE, static_cast<mox::KxmBrepFace*>(nullptr));
        std::string s = "face " + std::to_string(OmId(pz)) + " tsur " + std::to_string(OmId(pz->GetTSurface())) +
                        " loops";
        for (const KxmSmartPtr<mox::KxmBrepLoop>& pzLoop : pz->GetLoopList())
            s += " " + std::to_string(OmId(pzLoop));
        s += " uses";
        for (const KxmSmartPtr<mox::KxmBrepTFace>& pzTFace : pz->GetTFaceList())
            s += " s" + std::to_string(OmId(pzTFace->GetShell())) + ":" +
                 std::to_string(pzTFace->GetDirectionForVuqInternalUse());
        v.push_back(s);
    }
    for (const auto& pzE : each(pzScope->GetLoopList())) {
        const auto pz = as(pzE, static_cast<mox::KxmBrepLoop*>(nullptr));
        std::string s = "loop " + std::to_string(OmId(pz)) + " face " + std::to_string(OmId(pz->GetFace())) +
                        " type " + std::to_string(pz->GetLoopTypeForVuqInternalUse());
        // Edge id and sense come from the uv-curve object itself, where the legacy picture asks
        // the list layer and ax_getdir.
        for (const KxmSmartPtr<mox::KxmBrepTEdge>& pzUvc : pz->GetTEdgeList())
            s += UvcText(OmId(pzUvc->GetEdge()), pzUvc->GetDirectionForVuqInternalUse(), pzUvc);
        v.push_back(s);
    }
    for (const auto& pzE : each(pzScope->GetShellList())) {
        const auto pz = as(pzE, static_cast<mox::KxmBrepShell*>(nullptr));
        std::string s = "shell " + std::to_string(OmId(pz)) + " volume " + std::to_string(OmId(pz->GetVolume())) +
                        " state " + std::to_string(pz->GetOpenCloseForVuqInternalUse()) + " faces";
        for (const KxmSmartPtr<mox::KxmBrepTFace>& pzTFace : pz->GetTFaceList())
            s += " " + std::to_string(OmId(pzTFace->GetFace()));
        v.push_back(s);
    }
    for (const auto& pzE : each(pzScope->GetVolumeList())) {
        const auto pz = as(pzE, static_cast<mox::KxmBrepVolume*>(nullptr));
        std::string strName;
        pz->GetTextProperty("$Name", &strName);
        std::string s = "volume " + std::to_string(OmId(pz)) + " " + strName + " shells";
        for (const KxmSmartPtr<mox::KxmBrepShell>& pzShell : pz->GetShellList())
            s += " " + std::to_string(OmId(pzShell));
        v.push_back(s);
    }
    return v;
}

// The body's attributes in list order: id, type, records, and the elements
// that use each (kind and id).
std::vector<std::string> AttributePicture(_AX_BODY* pzBody)
{
    std::vector<std::string> v;
    for (AX_ELEMENT* pAttr : BrepListOf(pzBody, AX_LIST_BODY_ATTRIBUTE)) {
        // Both values start at -1, so after a failed call the type prints as -1 and the record
        // loop does not run. The checks are EXPECT and not ASSERT because a fatal assertion can be
        // used only in a function that returns void.
        int iType = -1, nData = -1;
        EXPECT_EQ(0, ax_GetAttrType(pAttr, &iType));
        EXPECT_EQ(0, ax_GetAttrDataLen(pAttr, &nData));
        std::string s = "attr " + std::to_string(BrepIdOf(pAttr)) + " type " + std::to_string(iType) + " data";
        for (int i = 0; i < nData; ++i) {
            // One byte more than a record, all zero, so a record that fills its whole length still
            // ends in a terminator when it is made into a string.
            char ac[AX_ATTR_RECORD_LENGTH + 1] = {0};
            EXPECT_EQ(0, ax_CopyAttrData(pAttr, i, ac));
            s += " '" + std::string(ac) + "'";
        }
        // The array of users is handed to this function, which frees it after the ids have been
        // read. An attribute on nothing has count 0 and its line ends in a bare "on". Users are
        // written as kind and id, so face 2 appears as "6:2".
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAttrAllElements(pAttr, &n, &apz));
        s += " on";
        for (int i = 0; i < n; ++i)
            s += " " + std::to_string(static_cast<int>(apz[i]->m_eTypeSelf)) + ":" + std::to_string(BrepIdOf(apz[i]));
        // ax_free takes the address of a void pointer, and an AX_ELEMENT** cannot be passed that
        // way, hence the copy.
        void* pv = apz;
        ax_free(&pv);
        v.push_back(s);
    }
    return v;
}

// Makes one multi-line string of a picture. On a mismatch googletest then prints a line by line
// difference, which is easier to read than two dumped vectors.
std::string Joined(const std::vector<std::string>& v)
{
    std::string s;
    for (const std::string& str : v)
        s += str + "\n";
    return s;
}

// ---- The body, as a record reader makes it ----

// An RGB colour id in whole percents: 100 + r * 10201 + g * 101 + b.
constexpr int kColorId = 100 + 20 * 10201 + 60 * 101 + 90;

// The unit cube at o of edge d: vertices 1-8, edges 1-12 with line curves,
// volume 1 "Block", closed shell 1, faces 1-6 each on its plane (trimmed
// surface of the face's id) with one outer loop of four uv-curves; then
// three body attributes (two with element uses).
struct ReaderCube {
    // Indices count from 0 and ids from 1: apzEdge[4] is edge 5 and vFace[1] is face 2. Entries
    // stay null, or the vectors short, for whatever was not reached when building stopped at a
    // failure.
    AX_ELEMENT* apzVertex[8] = {};
    AX_ELEMENT* apzEdge[12] = {};
    AX_ELEMENT* pzVolume = nullptr;
    AX_ELEMENT* pzShell = nullptr;
    std::vector<AX_ELEMENT*> vFace, vAttr;
};

// Returns void so that ASSERT can leave it at the first failed creator. That ends only this
// function, and the cube is then half made, so callers must test HasFatalFailure before they use
// it. The order is forced by the arguments: edges need vertices, the shell needs the volume, a
// face needs shell and surface, and a uv-curve needs surface and edge.
void BuildReaderCube(_AX_BODY* pzBody, ReaderCube* pz)
{
    for (int i = 0; i < 8; ++i) {
        // The corners go round the unit square at z = 0 and then again at z = 1. For i = 6, i % 4
        // is 2, which gives x = 1 and y = 1, and i >= 4 gives z = 1: vertex 7 at (1,1,1).
        const double ad[3] = {(i % 4 == 1 || i % 4 == 2) ? 1.0 : 0.0, (i % 4 >= 2) ? 1.0 : 0.0, i >= 4 ? 1.0 : 0.0};
        ASSERT_EQ(0, ax_AddVertex(i + 1, 0, 1, 1, 0, -1, ad, &pz->apzVertex[i]));
    }
    // Zero-based vertex indices, start before end: edges 0-3 are the bottom ring, 4-7 the top
    // ring, 8-11 the uprights from bottom to top. The senses in the table of edge uses below
    // depend on these directions, so turning an edge round here means changing its sign in both
    // faces that use it.
    const int aiEnd[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                              {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    // The knots of a straight segment of order 2 with two control points, running over 0 to 1. The
    // edge curves, both directions of the planes and the uv-curves share them, so all have the
    // same parameter range.
    const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
    for (int i = 0; i < 12; ++i) {
        // The end points are read back from the vertices and not computed again, so the curve
        // meets its vertices exactly.
        const double* a = BrepObjectOf<mox::KxmBrepVertex>(pz->apzVertex[aiEnd[i][0]])->GetPoint()->GetCoord();
        const double* b = BrepObjectOf<mox::KxmBrepVertex>(pz->apzVertex[aiEnd[i][1]])->GetPoint()->GetCoord();
        const double adPoint[6] = {a[0], a[1], a[2], b[0], b[1], b[2]};
        ASSERT_EQ(0, ax_CreateEdge2(i + 1, 0, 1, 1, -1, 0, 0, 0, 0, 0, -1, 0, 3, 2, 2, adKnot, adPoint, nullptr,
                                    &pz->apzEdge[i]));
        // The start vertex goes first and the end vertex second; the pictures show them in that
        // order, as "v1-v2" for edge 1.
        ASSERT_EQ(0, ax_AttachVertexToEdge(pz->apzEdge[i], pz->apzVertex[aiEnd[i][0]], pz->apzVertex[aiEnd[i][1]]));
    }
    AX_MATERIAL_COLOR zColor{};
    // The id works out as 100 + 20 * 10201 + 60 * 101 + 90 = 210270. The factors are powers of 101
    // because a percentage has 101 values, 0 to 100. Volume and faces get the converted colour,
    // the trimmed surfaces the id itself.
    ASSERT_EQ(0, ax_ConvertQox2ColorIdToMaterialColor(kColorId, 0, &zColor));
    ASSERT_EQ(0, ax_addvol3(pzBody, 1, 4, 1, 1, zColor, 0.001, 0.01, "Block", &pz->pzVolume));
    ASSERT_EQ(0, ax_addshl2(pz->pzVolume, 1, 1, &pz->pzShell));

    // Edge uses per face, counter-clockwise about the outward normal.
    const int aaiUse[6][4][2] = {
        {{3, -1}, {2, -1}, {1, -1}, {0, -1}}, {{4, 1}, {5, 1}, {6, 1}, {7, 1}},
        {{0, 1}, {9, 1}, {4, -1}, {8, -1}},   {{1, 1}, {10, 1}, {5, -1}, {9, -1}},
        {{2, 1}, {11, 1}, {6, -1}, {10, -1}}, {{3, 1}, {8, 1}, {7, -1}, {11, -1}},
    };
    // Each edge index stands in two rows of the table with opposite signs, which is what closes
    // the shell: edge 0 is -1 in row 0 and +1 in row 2. Row 0 walks the vertex indices 0, 3, 2, 1
    // and back to 0, which is counter-clockwise seen from below.
    for (int f = 0; f < 6; ++f) {
        // The plane from the first corner along the first edge (u) and back
        // along the last (v).
        auto corner = [&](int k) {
            // The corner where use k begins when the loop is walked: the start of an edge used
            // forwards, the end of one used backwards. In row 0, use 0 is edge 3 (vertex index 3
            // to 0) reversed, so corner 0 is vertex index 0.
            AX_ELEMENT* pzEdge = pz->apzEdge[aaiUse[f][k][0]];
            return BrepBodyBuilder::PointOf(aaiUse[f][k][1] > 0 ? BrepBodyBuilder::StartOf(pzEdge)
                                                                : BrepBodyBuilder::EndOf(pzEdge));
        };
        // Corner 1 lies one edge along u from the origin, and corner 3 one edge along v. As the
        // loop turns counter-clockwise, du x dv points outwards. For the top face o = (0,0,1), du
        // = (1,0,0) and dv = (0,1,0), which gives +z.
        const BrepPoint3 o = corner(0), p1 = corner(1), p3 = corner(3);
        const BrepPoint3 du = {p1[0] - o[0], p1[1] - o[1], p1[2] - o[2]};
        const BrepPoint3 dv = {p3[0] - o[0], p3[1] - o[1], p3[2] - o[2]};
        // The control net is written with v running fastest. For the top face the points are
        // (0,0,1), (0,1,1), (1,0,1), (1,1,1). Swapping the i and j loops would exchange u and v,
        // and the uv-curves computed below would no longer lie on their edges.
        std::vector<double> vdPoint;
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                for (int k = 0; k < 3; ++k)
                    vdPoint.push_back(o[k] + i * du[k] + j * dv[k]);
        AX_ELEMENT* pzTSur = nullptr;
        // Surface, face and loop all take the id f + 1, so the expected lines can pair them, as in
        // "face 2 tsur 2 loops 2".
        ASSERT_EQ(0, ax_addsrf2(f + 1, 2, 1, 1, kColorId, 0, 2, 0, 0, 0, 0, 0, 0, 0, 3, 2, 2, 2, 2, adKnot, adKnot,
                                vdPoint.data(), nullptr, &pzTSur));
        AX_ELEMENT* pzFace = nullptr;
        ASSERT_EQ(0, ax_addfac3(pz->pzShell, pzTSur, f + 1, 1, 7, 1, 1, 0, zColor, &pzFace));
        AX_ELEMENT* pzLoop = nullptr;
        ASSERT_EQ(0, ax_addlop2(pzFace, f + 1, &pzLoop));
        // ax_addlop2 has no argument for the loop type, so it is set on the object afterwards.
        // Both pictures print it.
        BrepObjectOf<mox::KxmBrepLoop>(pzLoop)->SetLoopTypeForVuqInternalUse(0);
        pz->vFace.push_back(pzFace);
        // Projects a point on du and dv and divides by their squared lengths, which is exact here
        // because the two are perpendicular. On the top face (1,1,1) is (1,1,0) from the origin
        // and gives u = 1, v = 1. Points on the face fall within 0 to 1, the range of the surface
        // knots.
        auto uv = [&](const BrepPoint3& p) {
            const BrepPoint3 d = {p[0] - o[0], p[1] - o[1], p[2] - o[2]};
            auto dot = [](const BrepPoint3& a, const BrepPoint3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
            return std::array<double, 2>{dot(d, du) / dot(du, du), dot(d, dv) / dot(dv, dv)};
        };
        // The boundary code follows from the place of the use in the loop, since each loop starts
        // at the origin and goes along u first: use 0 lies on v = 0 and gets 1, use 1 on u = 1 and
        // gets 4, use 2 on v = 1 and gets 2, use 3 on u = 0 and gets 3.
        const int aiBoundary[4] = {1, 4, 2, 3};
        for (int k = 0; k < 4; ++k) {
            AX_ELEMENT* pzEdge = pz->apzEdge[aaiUse[f][k][0]];
            // The uv-curve runs in the direction of its edge, not of the loop; the sense is passed
            // separately. In row 0, use 0 goes from (1,0) to (0,0) in uv because edge 3 does, and
            // sense -1 lets the loop pass it from (0,0) to (1,0). Reversing the points as well
            // would count the sense twice.
            const auto a = uv(BrepBodyBuilder::PointOf(BrepBodyBuilder::StartOf(pzEdge)));
            const auto b = uv(BrepBodyBuilder::PointOf(BrepBodyBuilder::EndOf(pzEdge)));
            const double adUv[4] = {a[0], a[1], b[0], b[1]};
            AX_ELEMENT* pzUvc = nullptr;
            ASSERT_EQ(0, ax_adduv2(pzTSur, pzEdge, nullptr, aaiUse[f][k][1], aiBoundary[k], 2, 2, 2, adKnot, adUv,
                                   &pzUvc));
            // The calls are made in walking order, which is the order in which the pictures list
            // the uses of the loop.
            ASSERT_EQ(0, ax_atlpuv2(pzLoop, pzUvc));
        }
    }

    // Attributes of the body: a user attribute on the top face, one on an
    // edge and a vertex, one on nothing.
    struct {
        // Type, records and users of one attribute. The user lists hold elements made above, so
        // this table can be filled only after the faces are done.
        int iType;
        std::vector<const char*> vText;
        std::vector<AX_ELEMENT*> vOn;
    } const azAttr[] = {
        {23, {"Finish", "polished"}, {pz->vFace[1]}},
        {23, {"Weld seam"}, {pz->apzEdge[4], pz->apzVertex[5]}},
        {6, {"Made by the reader test", "second line  "}, {}},
    };
    // The ids are 1, 2, 3 in table order. The archive test relies on this: there the attributes
    // are numbered anew in list order and must come to the same ids.
    for (size_t i = 0; i < sizeof(azAttr) / sizeof(azAttr[0]); ++i) {
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, ax_CreateAttribute(static_cast<int>(i) + 1, azAttr[i].iType, pzBody, &pzAttr));
        // With AX_ADDATR_NO_CUT the two blanks at the end of "second line  " must survive, and the
        // expected texts of the tests contain them.
        ASSERT_EQ(0, ax_addatr2(pzAttr, static_cast<int>(azAttr[i].vText.size()), azAttr[i].vText.data(),
                                AX_ADDATR_NO_CUT));
        for (AX_ELEMENT* pzOn : azAttr[i].vOn)
            ASSERT_EQ(0, ax_AttachAttribute(pzOn, pzAttr));
        pz->vAttr.push_back(pzAttr);
    }
}

class BodyRoundTripTest : public KernelBodyFixture {
protected:
    void SetUp() override
    {
        // The base goes first, because the session and the model used in the next lines are
        // members that it supplies.
        KernelBodyFixture::SetUp();
        vuq::ax_RegisterObjectPlugins(m_pzSession.Get());
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
        // Starts each test with an empty NURBS error stack, so nothing left by an earlier test is
        // there to be read.
        erClear();
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the attribute table goes while the model that holds it is still
        // in place, before the base takes its own state down.
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        KernelBodyFixture::TearDown();
    }
    static KxmSmartPtr<mox::KxmCompRep> RepOf(_AX_BODY* pzBody)
    {
        // Stays null if the call fails; the failure is recorded but does not stop the test.
        KxmSmartPtr<mox::KxmCompRep> pzRep;
        EXPECT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzRep));
        return pzRep;
    }
    // A legacy model of its own for a session read from an archive, current
    // while it lives, with the fixture's tolerances and the kernel's plug-ins;
    // the bodies registered for it are deleted with it.
    class ReadModel {
    public:
        // The model current until now is remembered in the initialiser list, before the new one is
        // made current at the end of the body. The destructor needs it to switch back, and the
        // tolerances are read from it.
        explicit ReadModel(const mox::KxmModelSessionPtr& pzSession) : m_pzSaved(ax_GetModel()), m_pzSession(pzSession)
        {
            vuq::ax_RegisterObjectPlugins(pzSession.Get());
            EXPECT_EQ(0, ax_AllocateModel(&m_pzModel));
            EXPECT_EQ(0, ax_SetModelQox3Model(m_pzModel, pzSession));
            EXPECT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
            for (int i = 0; i < 4; ++i) {
                double d = 0.0;
                EXPECT_EQ(0, ax_GetModelTolerance(m_pzSaved, i, &d));
                EXPECT_EQ(0, ax_SetModelTolerance(m_pzModel, i, d));
            }
            EXPECT_EQ(0, ax_SetModelUnit(m_pzModel, 1.0));
            // Comes last, so the model becomes current with its session, attribute table,
            // tolerances and unit already in place.
            ax_SetModel(m_pzModel);
        }
        ~ReadModel()
        {
            // The order matters. The bodies are deleted while their model is still current and its
            // table exists, each after its pins are released. Then the current body, set by
            // Register, is cleared, since it would point at a deleted body. The former model is
            // made current before this one is freed, so the current model is not a freed one.
            for (_AX_BODY* pzBody : ModelBodies()) {
                ReleasePins(pzBody);
                EXPECT_EQ(0, ax_DeleteBodyCompulsory(&pzBody));
            }
            ax_ClearCurrentBodyForVuqInternalUse();
            ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
            ax_SetModel(m_pzSaved);
            EXPECT_EQ(0, ax_FreeModel(&m_pzModel));
        }

        // The first B-rep comp rep of the read model whose scope holds elements.
        KxmSmartPtr<mox::KxmCompRep> FirstBrep() const
        {
            // Looks at the first comp rep of each component and passes over components without
            // one, comp reps of another type and B-reps without vertices. Null means that none was
            // found, and the caller has to check for it.
            std::vector<KxmSmartPtr<mox::KxmComponent>> vzComponent;
            m_pzSession->GetModel()->CollectAllComponentInModel(&vzComponent);
            for (const auto& pzComponent : vzComponent) {
                const KxmSmartPtr<mox::KxmCompRep> pzRep = pzComponent->GetFirstCompRep();
                if (!pzRep.IsNull() && pzRep->GetCompRepType() == mox::KxmCompRep::BREP_TYPE &&
                    pzRep->GetCompRepScope()->GetVertexList().GetSize() > 0)
                    return pzRep;
            }
            return nullptr;
        }

        // A body for the comp rep, bound to it as the kernel binds its B-reps,
        // and every element of the scope registered in it under the id it
        // carries (the next free one when it carries none), the way loaded
        // elements are registered: vertices, edges, trimmed surfaces, faces with
        // their loops (and the uv-curves on their trimmed surfaces), shells,
        // volumes; then the comp rep's attributes as the body's, numbered in
        // order, through the body of the occurrence that uses the comp rep.
        _AX_BODY* Register(const KxmSmartPtr<mox::KxmCompRep>& pzRep)
        {
            // The steps build on each other: the body must be bound to the comp rep and current
            // before elements are registered, as the adapt calls are given no body. Null is
            // returned only if no body could be allocated; later failures are recorded and the
            // body is returned all the same.
            _AX_BODY* pzBody = nullptr;
            EXPECT_EQ(0, ax_AllocateAndInitBodyForQox3CompRep(pzRep, &pzBody, 0, 0));
            if (pzBody == nullptr)
                return nullptr;
            vuq::KelCompRepImpl::SetBodyAndBodyOperation(pzRep, pzBody);
            EXPECT_EQ(0, ax_SetCurrentBody(pzBody));
            const KxmSmartPtr<mox::KxmCompRepScope> pzScope = pzRep->GetCompRepScope();
            // idOf holds this counter by reference, so setting it to 0 before each kind restarts
            // the numbering there. Three elements without ids get 1, 2, 3; an element that carries
            // a positive id keeps it and leaves the counter alone.
            int32_t iNext = 0;
            auto idOf = [&iNext](const KxmSmartPtr<mox::KxmElement>& pz) {
                const int32_t iId = pz->GetElementId();
                return iId > 0 ? iId : ++iNext;
            };
            for (const auto& pz : pzScope->GetVertexList().CollectMembers()) {
                const KxmSmartPtr<mox::KxmBrepVertex> pzVertex(pz.GetObjectHeader());
                // The coordinates are copied first, so the call gets an array of its own and not a
                // pointer into the point of the very vertex it is adapting.
                const double* ad = pzVertex->GetPoint()->GetCoord();
                const double adPoint[3] = {ad[0], ad[1], ad[2]};
                EXPECT_EQ(0, ax_AdaptVertexToVuq(pzVertex, idOf(pz), adPoint));
            }
            iNext = 0;
            for (const auto& pz : pzScope->GetEdgeList().CollectMembers()) {
                const KxmSmartPtr<mox::KxmBrepEdge> pzEdge(pz.GetObjectHeader());
                const KxmSmartPtr<mox::KxmBrepCurve> pzCurve = pzEdge->GetCurve();
                // The curve is adapted before its edge. The const_cast is there because the adapt
                // call takes a writable record while the object gives out a const one. An edge
                // without a curve skips this step and is still registered.
                if (!pzCurve.IsNull()) {
                    NW_CURVE* pzRecord = const_cast<NW_CURVE*>(pzCurve->GetCurveForVuqInternalUse());
                    EXPECT_EQ(0, ax_AdaptCurveToVuqAfterDeserialize(pzCurve, pzCurve->GetDegenerateForVuqInternalUse(),
                                                                    pzRecord));
                }
                EXPECT_EQ(0, ax_AdaptEdgeToVuq(pzEdge, idOf(pz)));
            }
            iNext = 0;
            for (const auto& pz : pzScope->GetTSurfaceList().CollectMembers()) {
                const KxmSmartPtr<mox::KxmBrepTSurface> pzTSur(pz.GetObjectHeader());
                EXPECT_EQ(0, ax_AdaptTSurfaceToVuq(pzTSur, idOf(pz)));
                // The geometry follows its trimmed surface here, the other way round from curves
                // and edges. A trimmed surface without geometry is registered alone.
                const KxmSmartPtr<mox::KxmBrepSurface> pzSurface = pzTSur->GetSurface();
                if (!pzSurface.IsNull()) {
                    EXPECT_EQ(0, ax_AdaptSurfaceToVuqAfterDeserialize(BrepHandleOf(pzSurface),
                                                                       pzSurface->GetSurfaceForVuqInternalUse()));
                }
            }
            iNext = 0;
            // Loops need a counter of their own, declared outside the face loop: their numbering
            // runs on over all faces, while iNext is counting the faces at the same time.
            int32_t iNextLoop = 0;
            for (const auto& pz : pzScope->GetFaceList().CollectMembers()) {
                const KxmSmartPtr<mox::KxmBrepFace> pzFace(pz.GetObjectHeader());
                EXPECT_EQ(0, ax_AdaptFaceToVuq(pzFace, idOf(pz)));
                for (const KxmSmartPtr<mox::KxmBrepLoop>& pzLoop : pzFace->GetLoopList()) {
                    const int32_t iId = pzLoop->GetElementId();
                    EXPECT_EQ(0, ax_InitLoopForSerialize(pzLoop, iId > 0 ? iId : ++iNextLoop));
                    // A uv-curve read back without a trimmed surface is added to that of the
                    // loop's face. The test for null keeps one that already has its surface from
                    // being added a second time.
                    for (const KxmSmartPtr<mox::KxmBrepTEdge>& pzUvc : pzLoop->GetTEdgeList())
                        if (pzUvc->GetTSurface().IsNull())
                            pzFace->GetTSurface()->AddTEdgeForVuqInternalUse(pzUvc);
                }
            }
            iNext = 0;
            for (const auto& pz : pzScope->GetShellList().CollectMembers())
                EXPECT_EQ(0, ax_AdaptShellToVuq(KxmSmartPtr<mox::KxmBrepShell>(pz.GetObjectHeader()), idOf(pz)));
            iNext = 0;
            for (const auto& pz : pzScope->GetVolumeList().CollectMembers())
                EXPECT_EQ(0, ax_AdaptVolumeToVuq(KxmSmartPtr<mox::KxmBrepVolume>(pz.GetObjectHeader()), idOf(pz)));

            // The comp rep's attributes enter the body's table unnumbered,
            // as the body operation enters a new one; the body of the
            // occurrence that shows the comp rep then numbers them in order.
            for (const KxmSmartPtr<mox::KxmAttribute>& pzAttr : pzRep->OnGetChildScope()->GetAttributeList())
                vuq::BodyOperation::Instance()->AddElementToIndexTable(pzBody, KxmSmartPtr<mox::KxmElement>(pzAttr));
            // Adding the body through an occurrence needs a tree whose root shows this comp rep.
            // If there is none, the expectation fails and the step is skipped, so that front() is
            // not called on an empty vector.
            const std::vector<KxmSmartPtr<mox::KxmOccTree>> vzTree = TreesOf(pzRep);
            EXPECT_FALSE(vzTree.empty()) << "the comp rep's component has a tree";
            if (!vzTree.empty()) {
                _AX_BODY* pzSame = nullptr;
                // Must find the body bound above and not make another; a different one would leave
                // pzBody without its numbered attributes. The comparison of the two pointers
                // checks this.
                EXPECT_EQ(0, ax_AddBodyForQox3Element(pzRep, vzTree.front()->GetRootOccurrence(), &pzSame));
                EXPECT_EQ(pzBody, pzSame);
            }
            return pzBody;
        }

    private:
        // Walks the occurrence trees that refer to the component owning the comp rep. An entry
        // that is no occurrence tree leaves pzTree null after the cast and is dropped, as is a
        // tree whose root uses another representation.
        static std::vector<KxmSmartPtr<mox::KxmOccTree>> TreesOf(const KxmSmartPtr<mox::KxmCompRep>& pzRep)
        {
            std::vector<KxmSmartPtr<mox::KxmOccTree>> v;
            for (const auto& pzOwner : pzRep->GetOwnerComponent()->GetComponentScope()->GetOccTreeRUHList()) {
                KxmSmartPtr<mox::KxmOccTree> pzTree;
                KxmSmartPtr<mox::KxmObject>(pzOwner.GetObjectHeader()).DynamicCast(pzTree);
                if (!pzTree.IsNull() && pzTree->GetRootOccurrence()->GetUsedRepresentation() == pzRep)
                    v.push_back(pzTree);
            }
            return v;
        }

        // The saved model is only borrowed, to be made current again. m_pzModel is owned: the
        // constructor allocates it and the destructor frees it.
        _AX_MODEL* m_pzSaved;
        mox::KxmModelSessionPtr m_pzSession;
        _AX_MODEL* m_pzModel = nullptr;
    };

    // A body of the kernel's kind holding the reader's cube.
    _AX_BODY* NewReaderBody(ReaderCube* pzCube)
    {
        // Returns the body even if building stopped half way, because a fatal assertion inside
        // BuildReaderCube does not end its callers. Each test therefore checks HasFatalFailure
        // straight after this call.
        _AX_BODY* pzBody = NewKernelBody();
        BuildReaderCube(pzBody, pzCube);
        return pzBody;
    }
};

// What the creators made is what the lists hold: eight corners, twelve
// edges each used twice in opposite senses, six faces each on its own plane
// with one outer loop, all in one closed shell of the named volume, the ids
// as given, the attributes with their records and uses.
TEST_F(BodyRoundTripTest, TheLegacyListsShowWhatTheCreatorsMade)
{
    ReaderCube zCube;
    _AX_BODY* pzBody = NewReaderBody(&zCube);
    if (HasFatalFailure())
        return;
    // Topology and counts are checked on their own first, so that a broken shell is reported as
    // such and not just as a difference in text.
    EXPECT_TRUE(CheckClosedShell(pzBody));
    EXPECT_EQ(BodyCounts(pzBody), CubeCounts());
    const std::vector<std::string> v = LegacyPicture(pzBody);
    const std::vector<std::string> vExpectedStart = {
        "vertex 1 (0,0,0)", "vertex 2 (1,0,0)", "vertex 3 (1,1,0)", "vertex 4 (0,1,0)",
        "vertex 5 (0,0,1)", "vertex 6 (1,0,1)", "vertex 7 (1,1,1)", "vertex 8 (0,1,1)",
        "edge 1 v1-v2 uses 2 o2 k 0 0 1 1 p 0 0 0 1 1 0 0 1",
    };
    // Fatal, because the next line steps nine entries past begin(), which is undefined on a
    // shorter vector.
    ASSERT_GE(v.size(), vExpectedStart.size());
    EXPECT_EQ(vExpectedStart, std::vector<std::string>(v.begin(), v.begin() + vExpectedStart.size())) << Joined(v);
    // Looked up anywhere in the picture, so these lines do not depend on how many come before
    // them. Face 2 is the top face; the end of its line says that shell 1 uses it with direction
    // 1.
    EXPECT_NE(std::find(v.begin(), v.end(), "face 2 tsur 2 loops 2 uses s1:1"), v.end()) << Joined(v);
    EXPECT_NE(std::find(v.begin(), v.end(), "shell 1 volume 1 state 0 faces 1 2 3 4 5 6"), v.end()) << Joined(v);
    EXPECT_NE(std::find(v.begin(), v.end(), "volume 1 Block shells 1"), v.end()) << Joined(v);
    // The ids after "on" trace back to the builder: vFace[1] is "6:2", apzEdge[4] is "2:5" and
    // apzVertex[5] is "0:6". The third attribute has no users and ends in "on".
    EXPECT_EQ(AttributePicture(pzBody),
              (std::vector<std::string>{"attr 1 type 23 data 'Finish' 'polished' on 6:2",
                                        "attr 2 type 23 data 'Weld seam' on 2:5 0:6",
                                        "attr 3 type 6 data 'Made by the reader test' 'second line  ' on"}));
}

// The object model's scope of the body's comp rep holds the same elements
// in the same order, related the same way, under the same ids.
TEST_F(BodyRoundTripTest, TheObjectModelShowsTheSameBody)
{
    ReaderCube zCube;
    _AX_BODY* pzBody = NewReaderBody(&zCube);
    if (HasFatalFailure())
        return;
    // Compares whole texts, so the order of the elements has to agree as well as their values.
    EXPECT_EQ(Joined(LegacyPicture(pzBody)), Joined(ObjectModelPicture(RepOf(pzBody))));
    // The attributes are the comp rep's.
    std::vector<std::string> vOm;
    // Read without the legacy attribute calls, from the child scope of the comp rep. Ids and users
    // are left out of this text; type, records and order are compared.
    for (const KxmSmartPtr<mox::KxmAttribute>& pzAttr : RepOf(pzBody)->OnGetChildScope()->GetAttributeList()) {
        std::string s = "attr type " + std::to_string(pzAttr->GetAttributeType()) + " data";
        for (int32_t i = 0; i < pzAttr->GetQox2DataLength(); ++i)
            s += " '" + std::string(pzAttr->GetQox2DataAt(i).GetAcpString()) + "'";
        vOm.push_back(s);
    }
    EXPECT_EQ(vOm, (std::vector<std::string>{"attr type 23 data 'Finish' 'polished'", "attr type 23 data 'Weld seam'",
                                             "attr type 6 data 'Made by the reader test' 'second line  '"}));
}

// Written with the session, read into a fresh one and registered as the
// body of a legacy model, the B-rep and its attributes read back the same:
// lists, points and geometry, ids, flags, records and uses.
TEST_F(BodyRoundTripTest, AnArchiveRoundTripGivesTheSameBody)
{
    ReaderCube zCube;
    _AX_BODY* pzBody = NewReaderBody(&zCube);
    if (HasFatalFailure())
        return;
    // Both pictures are taken before the session is written, so they can also show whether writing
    // changed the body.
    const std::vector<std::string> vBefore = LegacyPicture(pzBody);
    const std::vector<std::string> vAttrBefore = AttributePicture(pzBody);
    const std::vector<uint8_t> vBytes = QrvWriteSessionArchive(m_pzSession, true);
    EXPECT_EQ(vBefore, LegacyPicture(pzBody)) << "writing changes nothing";

    const mox::KxmModelSessionPtr pzRead = NewKernelSession();
    QrvReadSessionArchive(pzRead, vBytes);
    {
        // The inner block ends the life of the read model before the last checks. Its destructor
        // makes the fixture's model current again, and the original body is then looked at once
        // more with the other one gone.
        ReadModel zModel(pzRead);
        const KxmSmartPtr<mox::KxmCompRep> pzRep = zModel.FirstBrep();
        ASSERT_FALSE(pzRep.IsNull());
        // Compared before Register runs, so the ids seen here came through the archive and were
        // not given out by the numbering in Register. A failure at this point lies in writing or
        // reading, a later one in the registration.
        EXPECT_EQ(Joined(vBefore), Joined(ObjectModelPicture(pzRep))) << "the object model read back";
        _AX_BODY* pzReadBody = zModel.Register(pzRep);
        ASSERT_NE(nullptr, pzReadBody);
        EXPECT_NE(pzBody, pzReadBody);
        EXPECT_TRUE(CheckClosedShell(pzReadBody));
        EXPECT_EQ(Joined(vBefore), Joined(LegacyPicture(pzReadBody)));
        // The attribute ids come from the numbering in Register, so this also checks that the
        // attributes were read back in their old order.
        EXPECT_EQ(Joined(vAttrBefore), Joined(AttributePicture(pzReadBody)));
        // Every element is found by its id in the new body.
        for (int iList : {AX_LIST_BODY_VERTEX, AX_LIST_BODY_EDGE, AX_LIST_BODY_TSUR, AX_LIST_BODY_LOOP,
                          AX_LIST_BODY_FACE, AX_LIST_BODY_SHELL, AX_LIST_BODY_VOLUME, AX_LIST_BODY_ATTRIBUTE})
            for (AX_ELEMENT* p : BrepListOf(pzReadBody, iList)) {
                // The lookup must return the very element that the list holds. Comparing the
                // pointers catches a table entry that leads to some other element under the same
                // kind and id, which a success code alone would not show.
                AX_ELEMENT* pzFound = nullptr;
                EXPECT_EQ(0, ax_CheckIndexTable(pzReadBody, p->m_eTypeSelf, BrepIdOf(p), &pzFound));
                EXPECT_EQ(p, pzFound) << "list " << iList << " id " << BrepIdOf(p);
            }
    }
    // The original is untouched by all this.
    EXPECT_EQ(vBefore, LegacyPicture(pzBody));
    // The same check as for the read body, now on the original after the other body and its model
    // were deleted.
    EXPECT_TRUE(CheckClosedShell(pzBody));
}

} // namespace
