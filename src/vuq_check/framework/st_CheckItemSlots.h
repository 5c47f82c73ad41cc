// The check items bound into the check table: for each check id whose item
// is built, its body entry with the type of the id's threshold kind and its
// log writer. An id without a slot keeps null functions, which the body
// check reports as an item not built yet.
#ifndef ST_CHECK_ITEM_SLOTS_H
#define ST_CHECK_ITEM_SLOTS_H

#include "vuq_check/framework/ck_ControlEnvironment.h"

#include <cstdint>

struct CkItemSlot {
    int32_t iId;
    int32_t iKind; // the kind the body entry takes; must be the id's
    CkCheckFunc zCheck;
    CK_WRITE_LOG_FUNC pfWriteLog;

    constexpr CkItemSlot(int32_t i, CK_CHECK_FUNC_NONE pf, CK_WRITE_LOG_FUNC pfLog)
        : iId(i), iKind(CK_THRESHOLD_NONE), zCheck(pf), pfWriteLog(pfLog) {}
    constexpr CkItemSlot(int32_t i, CK_CHECK_FUNC_LONG pf, CK_WRITE_LOG_FUNC pfLog)
        : iId(i), iKind(CK_THRESHOLD_LONG), zCheck(pf), pfWriteLog(pfLog) {}
    constexpr CkItemSlot(int32_t i, CK_CHECK_FUNC_DOUBLE pf, CK_WRITE_LOG_FUNC pfLog)
        : iId(i), iKind(CK_THRESHOLD_DOUBLE), zCheck(pf), pfWriteLog(pfLog) {}
    constexpr CkItemSlot(int32_t i, CK_CHECK_FUNC_LONG_ARRAY pf, CK_WRITE_LOG_FUNC pfLog)
        : iId(i), iKind(CK_THRESHOLD_LONG_ARRAY), zCheck(pf), pfWriteLog(pfLog) {}
    constexpr CkItemSlot(int32_t i, CK_CHECK_FUNC_DOUBLE_ARRAY pf, CK_WRITE_LOG_FUNC pfLog)
        : iId(i), iKind(CK_THRESHOLD_DOUBLE_ARRAY), zCheck(pf), pfWriteLog(pfLog) {}
};

// One slot per built item, in id order, each id once.
extern const CkItemSlot g_azCkItemSlot[];
extern const int g_nCkItemSlot;

// Binds another item into the table until the next initialisation, for
// tests that drive the body check with items of their own; *pzOld (may be
// null) receives what was bound. 0; 1 an id outside 100 .. 220; 3 a kind
// other than the id's (nothing bound).
int st_ReplaceCheckItemSlot(const CkItemSlot& zSlot, CkItemSlot* pzOld);

#endif
