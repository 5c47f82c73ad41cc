/*
 * Keeps one process-wide face set; the guard replaces its content and later empties it, without
 * restoring earlier content.
 */
#include "vuq_simplify/step_removal/sp_StepRemovalRecord.h"

st_ElementIdSet& sp_OtherSideFaceSet()
{
    static st_ElementIdSet s_setFace;
    return s_setFace;
}

KspAutoOtherSideFaceSet::KspAutoOtherSideFaceSet(const st_ElementIdSet& setFace)
{
    sp_OtherSideFaceSet() = setFace;
}

KspAutoOtherSideFaceSet::~KspAutoOtherSideFaceSet()
{
    sp_OtherSideFaceSet().clear();
}
