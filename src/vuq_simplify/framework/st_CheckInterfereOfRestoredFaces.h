// The interference tests of a simplification recorded by a replaced-faces
// attribute: its faces now or as they were (own shell) against its
// opposite faces now or as they were (opposite shell), each pair of shells
// built in a work body of its own that is gone again when the test returns.
// A report tells what was tested at debug level 1 and above; at level 0
// only the both-original test speaks, and only when the original shapes
// interfere. The output never depends on the debug level otherwise: the
// dumps at level 4 and above leave every switch as it was.
//
// Every function returns 0, or 99 after a failure recorded under its own
// name; a test whose interference call fails returns that call's code
// (above 0), so that the caller does not take the answer for a verdict.
#ifndef ST_CHECK_INTERFERE_OF_RESTORED_FACES_H
#define ST_CHECK_INTERFERE_OF_RESTORED_FACES_H

#include "vuq_simplify/framework/sp_RestoreIntersectGeometryToOriginalShape.h"

#include <set>

enum : int {
    ST_REPORT_BOTH_CURRENT = 0,
    ST_REPORT_WITH_ORIGINAL = 1,
    ST_REPORT_WITH_OPPOSITE_ORIGINAL = 2,
    ST_REPORT_BOTH_ORIGINAL = 3,
};

int st_CheckInterfereBothCurrentShape(AX_ELEMENT* pzAttr, const OppositeFaceList& vzRecord, bool* pbIsInterfere);
int st_CheckInterfereBothCurrentShape(AX_ELEMENT* pzAttr, const OppositeFaceListAmongBodies& vzRecord,
                                      bool* pbIsInterfere);
int st_CheckInterfereWithOriginalShape(AX_ELEMENT* pzAttr, const OppositeFaceList& vzRecord, bool* pbIsInterfere);
int st_CheckInterfereWithOriginalShape(AX_ELEMENT* pzAttr, const OppositeFaceListAmongBodies& vzRecord,
                                       bool* pbIsInterfere);
int st_CheckInterfereWithOppositeOriginalShape(AX_ELEMENT* pzAttr, const OppositeFaceMap& mzRecord,
                                               bool* pbIsInterfere);
int st_CheckInterfereWithOppositeOriginalShape(AX_ELEMENT* pzAttr, const OppositeFaceMapAmongBodies& mzRecord,
                                               bool* pbIsInterfere);
int st_CheckInterfereBothOriginalShape(AX_ELEMENT* pzAttr, const OppositeFaceMap& mzRecord, bool* pbIsInterfere);
int st_CheckInterfereBothOriginalShape(AX_ELEMENT* pzAttr, const OppositeFaceMapAmongBodies& mzRecord,
                                       bool* pbIsInterfere);

// The body that owns the attribute; "invalid attribute owner type" for an
// owner that is no body.
int st_GetAttrOwnerBody(AX_ELEMENT* pzAttr, _AX_BODY** ppzBody);
// The text of one test's report (empty when nothing is to be shown), and
// the showing of it as an INFO message.
int st_FormatInfoAboutCheckingInterference(AX_ELEMENT* pzAttr, const std::set<int32_t>& setOpposite, int iReportType,
                                           bool bInterferes, std::string* pstrText);
int st_ShowInfoAboutCheckingInterference(AX_ELEMENT* pzAttr, const std::set<int32_t>& setOpposite, int iReportType,
                                         bool bInterferes);
// Records every pair of intersecting faces of the shell (type 174 on it);
// pdTol required ("pdTolInt").
int st_CheckShellSelfIntersectWithAllFaces(AX_ELEMENT* pzShell, const double* pdTol);
// The body's first volume into a neutral file.
int st_WriteQox4Debug(_AX_BODY* pzBody, const char* acFileName);

#endif
