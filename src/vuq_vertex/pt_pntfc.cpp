/*
 * Computes a vertex point from both its edge table and its face table. A first point comes from
 * the edges alone and then serves as the start for the step on the faces. The four pt_pntfc
 * entries differ only in a small constant record handed to st_PointOnFaces, which does the work.
 * pt_calpts sits on top: it decides whether surface parameters are searched afresh and picks the
 * entry by the number of faces. A result of -1 passes through both levels without a message.
 */
#include "vuq_vertex/pt_pntfc.h"

#include "vuq_vertex/pt_ptfc1f.h"
#include "vuq_vertex/pt_ptfcmf.h"
#include "vuq_vertex/pt_ptfcw.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "nurbs/zb/er_stack.h"

#include <string>

namespace {

// What sets one entry apart from another: the name and texts for its messages, and the function
// that gets the starting point from the edges.
struct st_Form {
    const char* acName;
    int (*pfEdges)(const PT_EDGE_TABLE*, double*);
    const char* acEdgeText;
    const char* acFaceText;
    const char* acRecalcText;
};

int st_Push(const char* acName, int iCode, const std::string& strText)
{
    erPush(acName, static_cast<uint32_t>(iCode), strText.c_str());
    return iCode;
}

int st_PointOnFaces(const st_Form& f, const PT_EDGE_TABLE* pzEdges, const PT_FACE_TABLE* pzFaces, int bRecalc,
                    double adPoint[3])
{
    const std::string strHead = std::string("/") + f.acName + "/  ";
    if (pzEdges == nullptr || adPoint == nullptr)
        return st_Push(f.acName, 1, strHead + "no input edge table ?");
    if (pzFaces == nullptr)
        return st_Push(f.acName, 2, strHead + "no input face table ?");
    // Only 0 and 1 are accepted. This check runs before any geometry is computed, although its
    // code, 5, is the highest.
    if (bRecalc < 0 || bRecalc > 1)
        return st_Push(f.acName, 5, strHead + f.acRecalcText);
    double adStart[3];
    if (f.pfEdges(pzEdges, adStart) != 0)
        return st_Push(f.acName, 3, strHead + f.acEdgeText);
    double adOut[3];
    // The table's own row count chooses the face function, not the entry that was called:
    // pt_pntfc3 with a one-row table still goes to pt_ptfc1f.
    const int iRc = pzFaces->n == 1 ? pt_ptfc1f(pzFaces, adStart, bRecalc, adOut)
                                    : pt_ptfcmf(pzFaces, adStart, bRecalc, adOut);
    // Kept apart from the failures: no message is pushed, and the caller gets -1 itself rather
    // than 4.
    if (iRc == -1)
        return -1;
    if (iRc != 0)
        return st_Push(f.acName, 4, strHead + f.acFaceText);
    // Copied only after the face step has succeeded, so on every other outcome adPoint keeps its
    // old content.
    for (int k = 0; k < 3; ++k)
        adPoint[k] = adOut[k];
    return 0;
}

} // namespace

int pt_pntfc1(const PT_EDGE_TABLE* pzEdges, const PT_FACE_TABLE* pzFaces, int bRecalc, double adPoint[3])
{
    static const st_Form f = {"pt_pntfc1", pt_ptfc1w, "err in ptfc1w()", "err in ptfc1f()", "recalf is out of range."};
    return st_PointOnFaces(f, pzEdges, pzFaces, bRecalc, adPoint);
}

int pt_pntfc2(const PT_EDGE_TABLE* pzEdges, const PT_FACE_TABLE* pzFaces, int bRecalc, double adPoint[3])
{
    static const st_Form f = {"pt_pntfc2", pt_ptfc2w, "err in pt_ptfc2w()", "err in pt_ptfc2f()",
                              "recalf is out of range."};
    return st_PointOnFaces(f, pzEdges, pzFaces, bRecalc, adPoint);
}

int pt_pntfc3(const PT_EDGE_TABLE* pzEdges, const PT_FACE_TABLE* pzFaces, int bRecalc, double adPoint[3])
{
    static const st_Form f = {"pt_pntfc3", pt_ptfc3w, "err in ptfc3w()", "err in ptfc3f()", "recalf is out of flag."};
    return st_PointOnFaces(f, pzEdges, pzFaces, bRecalc, adPoint);
}

int pt_pntfcm(const PT_EDGE_TABLE* pzEdges, const PT_FACE_TABLE* pzFaces, int bRecalc, double adPoint[3])
{
    static const st_Form f = {"pt_pntfcm", pt_ptfcmw, "err in ptfcmw()", "err in ptfcmf()", "recalf is out of range."};
    return st_PointOnFaces(f, pzEdges, pzFaces, bRecalc, adPoint);
}

int pt_calpts(const PT_EDGE_TABLE* pzEdges, const PT_FACE_TABLE* pzFaces, double adPoint[3])
{
    static const char* const acName = "pt_calpts";
    // An empty face table is refused here, which keeps a count of 0 from reaching the default
    // branch of the switch.
    if (pzEdges == nullptr || pzFaces == nullptr || pzFaces->n < 1)
        return st_Push(acName, 1, "/pt_calpts/  no input table ?");
    double T = 0.0;
    ax_GetModelTolerance(ax_GetModel(), 0, &T);
    // A point far off its edges or faces says little about where the
    // stored parameters lie: search the surfaces afresh.
    const int bRecalc = (pzEdges->dOldMax > 10.0 * T || pzFaces->dOldMax > 10.0 * T) ? 1 : 0;
    int iRc = 0;
    switch (pzFaces->n) {
    case 1: iRc = pt_pntfc1(pzEdges, pzFaces, bRecalc, adPoint); break;
    case 2: iRc = pt_pntfc2(pzEdges, pzFaces, bRecalc, adPoint); break;
    case 3: iRc = pt_pntfc3(pzEdges, pzFaces, bRecalc, adPoint); break;
    // Four or more faces.
    default: iRc = pt_pntfcm(pzEdges, pzFaces, bRecalc, adPoint); break;
    }
    if (iRc == -1)
        return -1;
    // Every failure code of the entries becomes 1 here; which step failed can be told from the
    // message the entry has already pushed.
    if (iRc != 0)
        return st_Push(acName, 1, "/pt_calpts/  err in pt_pntfc()");
    return 0;
}
