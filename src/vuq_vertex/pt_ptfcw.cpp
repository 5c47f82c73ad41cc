/*
 * Picks the routine that computes a vertex point from edges according to how many edges the table
 * has. The five pt_ptfc*w entry points differ only in their name and in the smallest edge count
 * they accept, and st_Dispatch does the work for them. pt_calptw calls pt_pntfc0, which calls
 * pt_ptfc0w, and each level logs its own entry on failure, so the log runs from the innermost
 * cause outwards.
 */
#include "vuq_vertex/pt_ptfcw.h"

#include "vuq_vertex/pt_pnted2.h"
#include "vuq_vertex/pt_pntedm.h"

#include "nurbs/zb/er_stack.h"

#include <string>

namespace {

using st_Worker = int (*)(const PT_EDGE_TABLE*, double*);

int st_Push(const char* acName, int iCode, const std::string& strText)
{
    erPush(acName, static_cast<uint32_t>(iCode), strText.c_str());
    return iCode;
}

// The worker for n edges of a dispatcher that takes at least nMin; its
// failure codes follow the order of the workers it can call.
int st_Dispatch(const char* acName, int nMin, const PT_EDGE_TABLE* pzTable, double adPoint[3])
{
    const std::string strHead = std::string("/") + acName + "/  ";
    if (pzTable == nullptr || adPoint == nullptr)
        return st_Push(acName, 1, strHead + "no input edge table ?");
    if (pzTable->n < nMin || pzTable->n <= 0)
        return st_Push(acName, 2, strHead + "no. of edges is too small.");
    static const st_Worker apfWorker[3] = {pt_pnted1, pt_pnted2, pt_pntedm};
    static const char* const acWorker[3] = {"pt_pnted1", "pt_pnted2", "pt_pntedm"};
    // The check above guarantees at least one edge, so the index runs from 0 to 2, and three or
    // more edges share the last worker.
    const int iWorker = pzTable->n >= 3 ? 2 : pzTable->n - 1;
    // Codes count from 3 at the first worker the dispatcher can reach. For pt_pntedm (index 2)
    // that gives 5 with nMin 1, 4 with nMin 2 and 3 with nMin 3.
    if (apfWorker[iWorker](pzTable, adPoint) != 0)
        return st_Push(acName, 3 + iWorker - (nMin - 1), strHead + "err in " + acWorker[iWorker] + "()");
    return 0;
}

} // namespace

int pt_ptfc0w(const PT_EDGE_TABLE* pzTable, double adPoint[3])
{
    return st_Dispatch("pt_ptfc0w", 1, pzTable, adPoint);
}

int pt_ptfc1w(const PT_EDGE_TABLE* pzTable, double adPoint[3])
{
    return st_Dispatch("pt_ptfc1w", 2, pzTable, adPoint);
}

int pt_ptfc2w(const PT_EDGE_TABLE* pzTable, double adPoint[3])
{
    return st_Dispatch("pt_ptfc2w", 2, pzTable, adPoint);
}

int pt_ptfc3w(const PT_EDGE_TABLE* pzTable, double adPoint[3])
{
    return st_Dispatch("pt_ptfc3w", 3, pzTable, adPoint);
}

int pt_ptfcmw(const PT_EDGE_TABLE* pzTable, double adPoint[3])
{
    return st_Dispatch("pt_ptfcmw", 3, pzTable, adPoint);
}

int pt_pntfc0(const PT_EDGE_TABLE* pzTable, double adPoint[3])
{
    if (pt_ptfc0w(pzTable, adPoint) != 0) {
        erPush("pt_pntfc0", 2, "/pt_pntfc0/  err in ptfc0w()");
        return 2;
    }
    return 0;
}

int pt_calptw(const PT_EDGE_TABLE* pzTable, double adPoint[3])
{
    if (pzTable == nullptr) {
        erPush("pt_calptw", 1, "/pt_calptw/  no input edgtab ?");
        return 1;
    }
    if (pt_pntfc0(pzTable, adPoint) != 0) {
        erPush("pt_calptw", 2, "/pt_calptw/  err in pt_pntfc0()");
        return 2;
    }
    return 0;
}
