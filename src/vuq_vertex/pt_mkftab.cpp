/*
 * Builds a vertex's face table in steps that depend on each other: collect the faces, allocate a
 * row for each, fill the rows, then relate the edge table to them. The outputs are set only after
 * the last step.
 */
#include "vuq_vertex/pt_mkftab.h"

#include "vuq_vertex/pt_ctnfac.h"
#include "vuq_vertex/pt_stfcem.h"
#include "vuq_vertex/pt_strela.h"

#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/er_stack.h"

int pt_mkftab2(AX_ELEMENT* pzVertex, int bSkip, PT_EDGE_TABLE* pzEdges, int* pnFace, PT_FACE_TABLE** ppzTable)
{
    static const char* const acName = "pt_mkftab";
    if (pnFace == nullptr || ppzTable == nullptr) {
        erPush(acName, 1, "/pt_mkftab/  no output ?");
        return 1;
    }
    *pnFace = 0;
    *ppzTable = nullptr;
    int n = 0;
    AX_ELEMENT** apzFace = nullptr;
    if (pt_ctnfac2(pzVertex, bSkip, &n, &apzFace) != 0) {
        erPush(acName, 2, "/pt_mkftab/  err in pt_ctnfac()");
        return 2;
    }
    if (n == 0)
        return 0;
    PT_FACE_TABLE* pzTable = nullptr;
    // The steps record a code instead of returning, because the collected face list must be freed
    // on success and failure alike. The else-if chain stops at the first failure, so iCode and
    // acText describe that step.
    int iCode = 0;
    const char* acText = nullptr;
    if (pt_alcftb(n, &pzTable) != 0)
        iCode = 4, acText = "/pt_mkftab/  err in pt_alcftb()";
    else if (pt_stfcem(pzVertex, apzFace, pzTable) != 0)
        iCode = 5, acText = "/pt_mkftab/  err in pt_stfdem()";
    else if (pt_strela(pzEdges, pzTable) != 0)
        iCode = 6, acText = "/pt_mkftab/  err in pt_strela()";
    void* pv = apzFace;
    ax_free(&pv);
    if (iCode != 0) {
        pt_FreeFaceTable(&pzTable);
        erPush(acName, static_cast<uint32_t>(iCode), acText);
        return iCode;
    }
    *pnFace = n;
    *ppzTable = pzTable;
    return 0;
}

int pt_mkftab(AX_ELEMENT* pzVertex, PT_EDGE_TABLE* pzEdges, int* pnFace, PT_FACE_TABLE** ppzTable)
{
    // Messages from this entry and from pt_mkftab2 carry the same name, pt_mkftab.
    return pt_mkftab2(pzVertex, 1, pzEdges, pnFace, ppzTable);
}
