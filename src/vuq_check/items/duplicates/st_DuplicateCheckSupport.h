// What the duplicate checks share: the trace of the pairs they compare, the
// exact group an element belongs to, and the pair records that relate two
// elements already.
#ifndef ST_DUPLICATE_CHECK_SUPPORT_H
#define ST_DUPLICATE_CHECK_SUPPORT_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <vector>

// The list layer's trace depth lowered by one for the scope when it is
// above 0; only then are pairs traced ("(start)" and "( end )" lines).
class StDuplicateTrace {
public:
    StDuplicateTrace();
    ~StDuplicateTrace();
    StDuplicateTrace(const StDuplicateTrace&) = delete;
    StDuplicateTrace& operator=(const StDuplicateTrace&) = delete;
    void Start(AX_ELEMENT* pzA, AX_ELEMENT* pzB) const;
    void End(AX_ELEMENT* pzA, AX_ELEMENT* pzB) const;
    // Whether the pairs are traced (every pair then is announced).
    bool IsOn() const { return m_iDepth > 0; }

private:
    int m_iDepth = 0;
};

// What a check returns once the kernel's time limit has passed.
enum : int { ST_CHECK_TIME_UP = 99 };

// *pbGrouped 1 when both elements carry the one record of the group check.
// 0; 1 the records cannot be read; 2 an element carries two ("Attribute is
// duplicated").
int st_AlreadyGrouped(AX_ELEMENT* pzA, AX_ELEMENT* pzB, int32_t iGroupCheck, int* pbGrouped);

// The members of the element's record of the group check in record order,
// or the element alone. 0; 1 the records; 2 more than one ("internal
// error"); 3 the members.
int st_ExactGroupOf(AX_ELEMENT* pzElement, int32_t iGroupCheck, std::vector<AX_ELEMENT*>* pvpzGroup);

// *pbAttached 1 when a record of the pair check with exactly two related
// elements holds (A, B), or, unless bOrdered, (B, A). 0; 1 null output
// ("NULL pointer"); 11 A's records; 21 a record's elements.
int st_HasPairRecord(AX_ELEMENT* pzA, AX_ELEMENT* pzB, int32_t iPairCheck, bool bOrdered, int* pbAttached);

// A lies on B, recorded through pfSetPair (the pair check's setter) for
// every pair (q, r), q != r, across the exact groups (iGroupCheck) of A and
// B that no record of the pair check relates yet (bOrdered as
// st_HasPairRecord). Failures are logged under acName: 11, 12, 13 A's
// group; 21, 22, 23 B's; 31 the records of a pair; 32 the record.
int st_SetPairAcrossGroups(const char* acName, AX_ELEMENT* pzA, AX_ELEMENT* pzB, int32_t iGroupCheck,
                           int32_t iPairCheck, bool bOrdered,
                           int (*pfSetPair)(AX_ELEMENT*, AX_ELEMENT*, AX_ELEMENT**), const char* acSetPair);

// The box (minimum x, y, z, maximum x, y, z) of the start and end points of
// the 3D curves of the face's edges, not widened. A face without edges has
// an empty box (minimum above maximum), which lies in no box and equals
// none. 0; 11 the edges or a curve; 12 a curve's end points.
int st_GetFaceSmallMMB(const double adTol[3], AX_ELEMENT* pzFace, double adBox[6]);
bool st_IsEmptyBox(const double adBox[6]);
// The small box (not empty) lies inside the large one widened by dTol on
// every side.
bool st_CheckMMB(const double adSmall[6], const double adLarge[6], double dTol);

// The closed first shells of the body, in collection order. Failures are
// logged under acName: 11 the shells; 22 a shell's flag.
int st_ClosedShellsOfBody(const char* acName, AX_ELEMENT* pzBody, std::vector<AX_ELEMENT*>* pvpzClosed);

#endif
