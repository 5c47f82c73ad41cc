// What the heavy-element divisions share: the division predicates, the
// records a body entry hands to its element worker and the depth at which
// a worker stops recursing into its pieces.
//
// A predicate answers *pbDivide 1 when the element is to be divided, with
// the number of parameters to cut at (in u and in v for trimmed surfaces
// and faces, along the curve for edges). A parameter array is asked for by
// a non-null pointer; it comes back from ax_calloc (null when its count is
// 0) and the caller frees it with ax_free. 0, or a code of its own.
#ifndef ST_HEAVY_DIVISION_H
#define ST_HEAVY_DIVISION_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstdint>
#include <vector>

typedef int (*AX_TSUR_DIVIDE_PREDICATE)(AX_ELEMENT* pzElement, int* pbDivide, int* pnU, double** ppdU, int* pnV,
                                        double** ppdV);
typedef int (*AX_CURVE_DIVIDE_PREDICATE)(AX_ELEMENT* pzEdge, int* pbDivide, int* pnParam, double** ppdParam);

// A worker fails with "Too many division" when it is entered with this
// depth: no path of pieces is divided more often.
enum : int { ST_MAX_DIVISION_DEPTH = 1000 };

// The depth counts the levels along the current path: 0 before a list
// element's worker runs, raised by the worker on entry and put back by the
// caller of every recursive call.
struct StHeavySurfaceRecord {
    int bTrimFaces;  // the faces' base surfaces are trimmed to their range first
    int bTrimOnly;   // trimming only, no cut
    AX_TSUR_DIVIDE_PREDICATE pfPredicate;
    int iDepth;
};

struct StHeavyFaceRecord {
    AX_TSUR_DIVIDE_PREDICATE pfPredicate;
    int iDepth;
};

struct StHeavyEdgeRecord {
    AX_CURVE_DIVIDE_PREDICATE pfPredicate;
    int iDepth;
};

// The ids of the pieces a break handed out; the array is freed. The pieces
// are kept by id: dividing one may rebuild another.
inline std::vector<int32_t> st_PieceIds(int nPiece, KutAxBlock<AX_ELEMENT*>& zPiece)
{
    std::vector<int32_t> vId;
    for (int i = 0; i < nPiece && zPiece.Get() != nullptr; ++i) {
        int32_t iId = 0;
        AX_ELEMENT* pz = zPiece[static_cast<size_t>(i)];
        if (pz != nullptr && ax_getidx(pz, &iId) == 0)
            vId.push_back(iId);
    }
    zPiece.Reset();
    return vId;
}

// Each piece of the type still in the body divided again one level deeper,
// the depth put back after each; the piece with iSelf's id (the element
// that was to be divided) is reported as "Fail to divide" instead. 0, or 75
// (recorded under acName) when some piece failed.
template <class Record>
int st_DividePiecesAgain(const char* acName, _AX_BODY* pzBody, int iType, const std::vector<int32_t>& vId,
                         int32_t iSelf, Record* pzRecord, int (*pfDivide)(AX_ELEMENT*, Record*))
{
    int iRet = 0;
    for (int32_t iId : vId) {
        if (iSelf != 0 && iId == iSelf) {
            ax_ErrorPush(acName, iRet, "Fail to divide", __FILE__, __LINE__);
            continue;
        }
        AX_ELEMENT* pzPiece = nullptr;
        if (ax_SearchElementByIdInBody(pzBody, static_cast<char>(iType), iId, &pzPiece) != 0 || pzPiece == nullptr)
            continue;
        const int iDepth = pzRecord->iDepth;
        const int iRc = pfDivide(pzPiece, pzRecord);
        pzRecord->iDepth = iDepth;
        if (iRc > 0) {
            ax_ErrorPush(acName, 75, acName, __FILE__, __LINE__);
            iRet = 75;
        }
    }
    return iRet;
}

#endif
