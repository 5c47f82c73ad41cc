// Wire-cut recognition of a body from its wall faces. Not built yet: the
// least form refuses, so a quick check with its wire-cut switch on records
// the refusal and goes on.
#ifndef ST_CHECKALLGENERALHOLEFEATURESINBODY_H
#define ST_CHECKALLGENERALHOLEFEATURESINBODY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/hole_removal/qf_CheckOption.h"

int st_CheckAllGeneralHoleFeaturesInBody(const QF_CHECK_OPTION* pzCheckOpt, AX_ELEMENT* pzBody);

#endif
