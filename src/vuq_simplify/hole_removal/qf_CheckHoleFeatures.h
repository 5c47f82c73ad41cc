// The quick hole feature check of one body: cooling holes, wire cuts, bolt
// and EPin holes, each recorded as a quick-feature attribute on its faces.
// The caller sets the opening direction of the volumes beforehand.
#ifndef QF_CHECKHOLEFEATURES_H
#define QF_CHECKHOLEFEATURES_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/hole_removal/qf_CheckOption.h"

// 0 when the run reached its end (single recognisers may have failed and
// been recorded); 99 on null options, an unreadable box, a failed S-brep
// rebuild or an exception.
int qf_CheckHoleFeatures(const QF_CHECK_OPTION* pzCheckOpt, AX_ELEMENT* pzBody);

// Gives every volume of the body the opening direction (0, 0, 1).
int qf_InitializeVolOpeningDirAllInBody(AX_ELEMENT* pzBody);

#endif
