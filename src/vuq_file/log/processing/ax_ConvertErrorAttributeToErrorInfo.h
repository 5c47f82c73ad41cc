// The error attributes that healing and conversion steps leave on the
// model become error records of the log, chosen by the bits of the model's
// SwitchExtendErrorInfo flag; bit AX_EXT_ERRINFO_FREE_EDGE_LOOP asks for
// the free-edge loops of every body, written straight into the log.
#ifndef AX_CONVERT_ERROR_ATTRIBUTE_TO_ERROR_INFO_H
#define AX_CONVERT_ERROR_ATTRIBUTE_TO_ERROR_INFO_H

#include "hdr/ax_ElementRecord.h"

enum : int {
    AX_EXT_ERRINFO_TRIM_FAILURE = 0x1,
    AX_EXT_ERRINFO_STITCH_FAILURE = 0x2,
    AX_EXT_ERRINFO_LARGE_MODIFIED = 0x4,
    AX_EXT_ERRINFO_G1_TO_G0 = 0x8,
    AX_EXT_ERRINFO_NAME_MODIFIED = 0x10,
    AX_EXT_ERRINFO_FREE_EDGE_LOOP = 0x20,
    AX_EXT_ERRINFO_PERIODIC_FAILURE = 0x40,
    AX_EXT_ERRINFO_NEGATIVE_WEIGHT = 0x80,
    AX_EXT_ERRINFO_CHANGED_SRF_TYPE = 0x100
};

// The records are cached records of the attribute's owner; converting an
// owner again replaces those it holds.
// The error attributes of the model and the unsupported annotations of all
// components; 0, or 99.
int st_ConvertErrorAttributeToErrorInfoAll();
// Every attribute of the body; 0, or 99.
int ax_ConvertErrorAttributeToErrorInfoInBody(_AX_BODY* pzBody);
// One attribute: 0 when it is no error attribute, its bit is clear, or it
// was converted; 11 its type; 21 to 30 the converter that failed; 40, 41
// the annotation test or conversion.
int st_ConvertOneAttributeToErrorInfo(AX_ELEMENT* pzAttribute);
// The body's "FreeEdges" element with its "FreeLoop" and "FreeEdge"
// children, after the free-edge check has recorded the body's runs anew
// (every edge eligible, the check's modification limit put back); 0, or
// 99.
int st_ConvertFreeEdgeLoopInfoInBody(AX_ELEMENT* pzBody);

#endif
