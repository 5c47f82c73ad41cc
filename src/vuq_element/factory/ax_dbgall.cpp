/*
 * Writes text descriptions of vertices, edges, uv-curves, loops, faces and trimmed surfaces to the
 * message output, for looking into a body while debugging. Each single-element dump tests the
 * debug level first, reads its element through the access functions, formats the text and hands it
 * to st_Show. The body-wide dumps fetch a list from the current body and pass its elements on one
 * by one, while ax_dbgfacfull walks a single face down to its edges. Many getter results go
 * unchecked: the output variables are preset, so a value that could not be read still prints.
 */
#include "vuq_element/factory/ax_dbgall.h"

#include "vuq_access/element_access/body_model/ac_CnvZBtoAX.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuLocale.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/zb_dump.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// ST_LINE_LIMIT counts the characters of one message; ax_dbgsur breaks its face list by it.
enum : int { ST_KIND = AX_MESSAGE_INFO, ST_LEVEL = 3, ST_LINE_LIMIT = 512 };

// Formatting costs a walk over the geometry: nothing is made below the
// level.
bool st_Shown(int iLevel = ST_LEVEL)
{
    // With the default argument, level 2 gives false and level 3 or higher gives true.
    return ax_GetDebugLevel() >= iLevel;
}

// Adds no line break of its own; the text has to bring it along.
void st_Show(const std::string& str, int iKind = ST_KIND, int iLevel = ST_LEVEL)
{
    ax_ShowMessageString(iKind, iLevel, str.c_str());
}

// Gives -999 for a null element and also for one whose id cannot be read, so the dumps can pass
// pointers on unchecked. The result is a long to match the %ld formats, although the id is an
// int32_t.
long st_Id(AX_ELEMENT* pz)
{
    int32_t i = -999;
    if (pz == nullptr || ax_getidx(pz, &i) != 0)
        return -999;
    return i;
}

// Copies the pointer array into a vector and frees the array at once; the elements are not freed.
// A null parent or a failed call gives an empty vector, so loops over it run zero times.
std::vector<AX_ELEMENT*> st_List(AX_ELEMENT* pzParent, int iList)
{
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    if (pzParent == nullptr || ax_GetAllElement(pzParent, iList, &n, &ppz) != 0)
        return {};
    // A null array gives an empty range, whatever n holds.
    std::vector<AX_ELEMENT*> v(ppz, ppz + (ppz != nullptr ? n : 0));
    void* pv = ppz;
    ax_free(&pv);
    return v;
}

// Null when the current body cannot be had; st_List then returns an empty list and the body-wide
// dumps print nothing.
AX_ELEMENT* st_CurrentBody()
{
    _AX_BODY* pz = nullptr;
    if (ax_GetCurrentBody(&pz) != 0)
        return nullptr;
    return reinterpret_cast<AX_ELEMENT*>(pz);
}

// Runs one converter and falls back to the unconverted code when it fails, so a printed number can
// be in either numbering.
int st_Cnv(int (*pf)(int, int*), int iCode)
{
    int iOut = -999;
    return pf(iCode, &iOut) == 0 ? iOut : iCode;
}

// The lines of a list of ids: opened by acHead, "%5ld" each, ten to a line,
// continuation lines indented by 34 blanks.
void st_ShowIdRows(const std::string& strHead, const std::vector<long>& vlId)
{
    std::string str = strHead;
    for (size_t i = 0; i < vlId.size(); ++i) {
        std::string strId;
        mog_sprintf(strId, "%5ld", vlId[i]);
        str += strId;
        // A line is closed after every tenth id and after the last one: 23 ids give lines of 10,
        // 10 and 3. With 20 ids the last one meets both conditions at once, so no empty line
        // follows. An empty list shows nothing, not even the head.
        if ((i + 1) % 10 == 0 || i + 1 == vlId.size()) {
            str += ")\n";
            st_Show(str);
            // Blanks and bracket make 35 characters, the width of the head ax_dbglop passes as
            // long as its numbers fit their fields (5+3+6+4+6+4+7), so the ids stand in columns.
            str = std::string(34, ' ') + "(";
        }
    }
}

} // namespace

void ax_dbgvtx(long lIndex, AX_ELEMENT* pzVertex)
{
    if (!st_Shown())
        return;
    // Coordinates stay 0 for a null vertex, which is still printed, with id -999.
    double ad[3] = {0, 0, 0};
    if (pzVertex != nullptr)
        ax_GetVertexGeometry(pzVertex, ad);
    std::string str;
    mog_sprintf(str, "Vertex(%3ld) id=(%4ld),cod=(%15.8f,%15.8f,%15.8f)\n", lIndex, st_Id(pzVertex), ad[0], ad[1],
                ad[2]);
    st_Show(str);
}

void ax_dbgedg(long lIndex, AX_ELEMENT* pzEdge)
{
    if (!st_Shown())
        return;
    AX_ELEMENT* pzCurve = nullptr;
    NW_CURVE* pzNurbs = nullptr;
    // The geometry is reached in two steps, edge to curve element to NURBS record. A failure at
    // either step leaves pzNurbs null and leads to the short line below, which also covers a null
    // edge.
    if (pzEdge != nullptr && ax_GetEdgeCurve(pzEdge, &pzCurve) == 0 && pzCurve != nullptr)
        ax_GetCurveGeometryPtr(pzCurve, &pzNurbs);
    std::string str;
    if (pzNurbs == nullptr) {
        mog_sprintf(str, "Edge id=(%5ld), NULL pointer for geometry data\n", st_Id(pzEdge));
        st_Show(str);
        return;
    }
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    AX_ELEMENT* pzFirstUvc = nullptr;
    // From here on pzEdge and pzCurve are known to be set. A vertex that is not found stays null
    // and prints as -999.
    ax_GetEdgeStartVertex(pzEdge, &pzStart);
    ax_GetEdgeEndVertex(pzEdge, &pzEnd);
    ax_GetEdgeFirstUvc(pzEdge, &pzFirstUvc);
    int iDegen = -1;
    ax_GetCurveDegenFlag(pzCurve, &iDegen);
    // The type and flag codes of the record go through st_Cnv; the degeneration flag comes from
    // the curve element and is printed as read, with -1 as its preset.
    mog_sprintf(str, "Edge(%3ld) id=(%4ld),s-e=(%3ld,%3ld),CurvP=(0x%p),FUV=(0x%p),tp=(%ld),dg=(%ld),op=(%ld),pl=(%ld),rt=(%ld)\n",
                lIndex, st_Id(pzEdge), st_Id(pzStart), st_Id(pzEnd), static_cast<void*>(pzCurve),
                static_cast<void*>(pzFirstUvc), static_cast<long>(st_Cnv(ac_CnvTypZBtoAX, pzNurbs->type)),
                static_cast<long>(iDegen), static_cast<long>(st_Cnv(ac_CnvClsZBtoAX, pzNurbs->clsflg)),
                static_cast<long>(st_Cnv(ac_CnvPlnZBtoAX, pzNurbs->plnflg)),
                static_cast<long>(st_Cnv(ac_CnvRatZBtoAX, pzNurbs->ratflg)));
    st_Show(str);
}

// Prints one uv-curve with its surface, loop, flags and the end points of its 2D curve. Unlike the
// other single-element dumps it prints nothing for a null pointer.
void ax_dbguvc(AX_ELEMENT* pzUvc)
{
    if (!st_Shown() || pzUvc == nullptr)
        return;
    AX_ELEMENT* pzTSur = nullptr;
    AX_ELEMENT* pzLoop = nullptr;
    AX_ELEMENT* pzGeom = nullptr;
    NW_CURVE* pz2D = nullptr;
    int iDir = 0, iBnd = 0, iStatus = 0;
    ax_GetUvcTSur(pzUvc, &pzTSur);
    ax_GetUvcDirectionFlag(pzUvc, &iDir);
    ax_GetUvcBndFlag(pzUvc, &iBnd);
    ax_GetUvcLoop(pzUvc, &pzLoop);
    ax_GetUvcGeomStatus(pzUvc, &iStatus);
    ax_GetUvcGeom(pzUvc, &pzGeom);
    int iStatus2 = 0;
    ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus2, &pz2D);
    // A parameter of -1.0 stands for one that could not be read; its end point is then not
    // evaluated and prints as (0,0).
    double dStart = -1.0, dEnd = -1.0, adStart[3] = {0, 0, 0}, adEnd[3] = {0, 0, 0};
    if (pz2D != nullptr) {
        if (ac_GetNbcStartParam(pz2D, &dStart) != 0)
            dStart = -1.0;
        if (ac_GetNbcEndParam(pz2D, &dEnd) != 0)
            dEnd = -1.0;
        double adTol[3] = {};
        double ad[3];
        if (ax_GetTol(adTol) == 0) {
            // A failed evaluation may have written part of the point, so it is set back to zero.
            // Only the first two coordinates are reset because only those are printed.
            if (dStart != -1.0 && ax_gtptvc(adTol, 0, dStart, pz2D, adStart, ad, nullptr) != 0)
                adStart[0] = adStart[1] = 0.0;
            if (dEnd != -1.0 && ax_gtptvc(adTol, 0, dEnd, pz2D, adEnd, ad, nullptr) != 0)
                adEnd[0] = adEnd[1] = 0.0;
        }
    }
    std::string str;
    mog_sprintf(str,
                "  UV(0x%p)onSur(%3ld),dir=(%2d),Bnd=(%d),Loop=(%3ld),st=(%d),UVCrv(0x%p) nbcp(0x%p),(%lf,%lf)->(%lf,%lf),se_val(%lf,%lf)\n",
                static_cast<void*>(pzUvc), st_Id(pzTSur), iDir, iBnd, st_Id(pzLoop), iStatus,
                static_cast<void*>(pzGeom), static_cast<void*>(pz2D), adStart[0], adStart[1], adEnd[0], adEnd[1],
                dStart, dEnd);
    st_Show(str);
}

void ax_dbglop(long lIndex, AX_ELEMENT* pzLoop)
{
    if (!st_Shown())
        return;
    AX_ELEMENT* pzFace = nullptr;
    if (pzLoop != nullptr)
        ax_GetLoopFace(pzLoop, &pzFace);
    // A null loop gives an empty list too and so ends in the warning, with face id -999.
    const std::vector<AX_ELEMENT*> vzUvc = st_List(pzLoop, AX_LIST_LOOP_UVC);
    std::string str;
    if (vzUvc.empty()) {
        mog_sprintf(str, "/ax_dbglop/ Warning! loop without UVCrv!! face(%ld)\n", st_Id(pzFace));
        if (st_Shown(1))
            st_Show(str, AX_MESSAGE_ERROR, 1);
        return;
    }
    std::vector<long> vlId;
    for (AX_ELEMENT* pzUvc : vzUvc) {
        AX_ELEMENT* pzEdge = nullptr;
        ax_GetUvcEdge(pzUvc, &pzEdge);
        // One id per uv-curve, so an edge used twice by the loop appears twice. A uv-curve without
        // an edge adds -999, which keeps the ids in step with the uv-curves.
        vlId.push_back(st_Id(pzEdge));
    }
    mog_sprintf(str, "Loop(%3ld) id=(%4ld),fac(%4ld),Edge(", lIndex, st_Id(pzLoop), st_Id(pzFace));
    st_ShowIdRows(str, vlId);
}

void ax_dbgfac(long lIndex, AX_ELEMENT* pzFace)
{
    if (!st_Shown())
        return;
    AX_ELEMENT* pzLoop = nullptr;
    AX_ELEMENT* pzTSur = nullptr;
    // Without a face both pointers stay null, and all three ids print as -999.
    if (pzFace != nullptr) {
        ax_GetFaceFirstLoop(pzFace, &pzLoop);
        ax_GetFaceTSur(pzFace, &pzTSur);
    }
    std::string str;
    mog_sprintf(str, "Face(%3ld) id=(%4ld),Flop(%3ld),Surface(%3ld)\n", lIndex, st_Id(pzFace), st_Id(pzLoop),
                st_Id(pzTSur));
    st_Show(str);
}

void ax_dbgsur(long lIndex, AX_ELEMENT* pzTSur)
{
    if (!st_Shown())
        return;
    AX_ELEMENT* pzSurface = nullptr;
    NF_SURFACE* pz = nullptr;
    if (pzTSur != nullptr && ax_GetTSurSurface(pzTSur, &pzSurface) == 0 && pzSurface != nullptr)
        ax_GetSurfGeometryPtr(pzSurface, &pz);
    // The flags keep -999 when the surface geometry is missing; the line and the list of faces are
    // still printed.
    int aiFlag[8] = {-999, -999, -999, -999, -999, -999, -999, -999};
    if (pz != nullptr) {
        aiFlag[0] = st_Cnv(ac_CnvSrfTypZBtoAX, pz->type);
        aiFlag[1] = st_Cnv(ac_CnvClsZBtoAX, pz->uclsflg);
        aiFlag[2] = st_Cnv(ac_CnvClsZBtoAX, pz->vclsflg);
        aiFlag[3] = st_Cnv(ac_CnvPolZBtoAX, pz->upolflg);
        aiFlag[4] = st_Cnv(ac_CnvPolZBtoAX, pz->vpolflg);
        aiFlag[5] = st_Cnv(ac_CnvRatZBtoAX, pz->uratflg);
        aiFlag[6] = st_Cnv(ac_CnvRatZBtoAX, pz->vratflg);
        aiFlag[7] = st_Cnv(ac_CnvRotDirZBtoAX, pz->rotprm);
    }
    std::string str;
    mog_sprintf(str, "Surface(%3ld) id=(%4ld) Gsur(0x%p) TP(%d),CL(%d,%d),DG(%d,%d),RA(%d,%d),RD(%d),child-face(",
                lIndex, st_Id(pzTSur), static_cast<void*>(pz), aiFlag[0], aiFlag[1], aiFlag[2], aiFlag[3], aiFlag[4],
                aiFlag[5], aiFlag[6], aiFlag[7]);
    bool fFirst = true;
    // No line reaches the message limit: a piece that would is started on
    // a new line.
    auto fnAppend = [&](const std::string& strPiece) {
        // The comparison leaves the longest line at 511 characters: 505 in hand plus a piece of 6
        // still fit, a piece of 7 makes 512 and starts a new message. Pieces are never split, so
        // an id stays whole.
        if (str.size() + strPiece.size() >= ST_LINE_LIMIT) {
            st_Show(str);
            str.clear();
        }
        str += strPiece;
    };
    for (AX_ELEMENT* pzFace : st_List(pzTSur, AX_LIST_TSUR_FACE)) {
        std::string strId;
        // The comma belongs to the following id, so it moves to the new line together with that
        // id.
        mog_sprintf(strId, fFirst ? "%ld" : ", %ld", st_Id(pzFace));
        fnAppend(strId);
        fFirst = false;
    }
    // The closing bracket takes the same way as the ids, since it too can be the piece that no
    // longer fits.
    fnAppend(")\n");
    st_Show(str);
}

void ax_dbgallvtx()
{
    long i = 0;
    for (AX_ELEMENT* pz : st_List(st_CurrentBody(), AX_LIST_BODY_VERTEX))
        ax_dbgvtx(i++, pz);
}

void ax_dbgalledg()
{
    long i = 0;
    for (AX_ELEMENT* pz : st_List(st_CurrentBody(), AX_LIST_BODY_EDGE)) {
        ax_dbgedg(i++, pz);
        // Only level 16 exactly adds the dump of the NURBS record; a higher level leaves it out
        // again. The pointers are fetched anew because ax_dbgedg does not hand its own out.
        if (ax_GetDebugLevel() == 16) {
            AX_ELEMENT* pzCurve = nullptr;
            NW_CURVE* pzNurbs = nullptr;
            if (ax_GetEdgeCurve(pz, &pzCurve) == 0 && pzCurve != nullptr &&
                ax_GetCurveGeometryPtr(pzCurve, &pzNurbs) == 0 && pzNurbs != nullptr)
                nwDbgNbs("", pzNurbs);
        }
        // The uv-curves follow directly after their edge, which is how a reader tells whose they
        // are: their lines carry no edge id.
        for (AX_ELEMENT* pzUvc : st_List(pz, AX_LIST_EDGE_UVC))
            ax_dbguvc(pzUvc);
    }
}

void ax_dbgallsur()
{
    long i = 0;
    for (AX_ELEMENT* pz : st_List(st_CurrentBody(), AX_LIST_BODY_TSUR))
        ax_dbgsur(i++, pz);
}

void ax_dbgalllop()
{
    long i = 0;
    for (AX_ELEMENT* pz : st_List(st_CurrentBody(), AX_LIST_BODY_LOOP))
        ax_dbglop(i++, pz);
}

void ax_dbgallfac()
{
    long i = 0;
    for (AX_ELEMENT* pz : st_List(st_CurrentBody(), AX_LIST_BODY_FACE))
        ax_dbgfac(i++, pz);
}

// Each of the five passes asks for the current body again and numbers its elements from 0.
void ax_dbgall()
{
    ax_dbgallvtx();
    ax_dbgalledg();
    ax_dbgallsur();
    ax_dbgalllop();
    ax_dbgallfac();
}

void ax_dbgfacfull(AX_ELEMENT* pzFace)
{
    // The test is needed here as well, because the messages about missing parts go straight to
    // st_Show.
    if (!st_Shown())
        return;
    if (pzFace == nullptr) {
        st_Show("Face Pointer is Invalid !!\n");
        return;
    }
    ax_dbgfac(0, pzFace);
    AX_ELEMENT* pzTSur = nullptr;
    // A missing surface is reported and the dump goes on, whereas a face without loops ends it.
    if (ax_GetFaceTSur(pzFace, &pzTSur) == 0 && pzTSur != nullptr)
        ax_dbgsur(0, pzTSur);
    else
        st_Show("  Surface Pointer is Invalid !!\n");
    const std::vector<AX_ELEMENT*> vzLoop = st_List(pzFace, AX_LIST_FACE_LOOP);
    if (vzLoop.empty()) {
        st_Show("  Loop Pointer is Invalid !!\n");
        return;
    }
    long iLoop = 0;
    for (AX_ELEMENT* pzLoop : vzLoop) {
        ax_dbglop(iLoop++, pzLoop);
        const std::vector<AX_ELEMENT*> vzUvc = st_List(pzLoop, AX_LIST_LOOP_UVC);
        // ax_dbglop has already given its own warning for such a loop; the remaining loops are
        // still dumped.
        if (vzUvc.empty()) {
            st_Show("  UVCrvp Pointer is Invalid !!\n");
            continue;
        }
        // Edge numbers start at 1 in each loop, while the loops count from 0. They count uses, so
        // an edge used twice gets two numbers.
        long iEdge = 1;
        for (AX_ELEMENT* pzUvc : vzUvc) {
            AX_ELEMENT* pzEdge = nullptr;
            ax_GetUvcEdge(pzUvc, &pzEdge);
            ax_dbgedg(iEdge++, pzEdge);
            ax_dbguvc(pzUvc);
        }
    }
}
