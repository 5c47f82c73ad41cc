// The irregular accessors of balloon elements (kind 11) and balloon stacks
// (kind 109): the two label elements and the stack's ordered list of
// balloons. The regular members come from KelAnnotationStems_Balloon.def
// through KelAnnotation.h.
#ifndef KEL_ANNOTATION_BALLOON_H
#define KEL_ANNOTATION_BALLOON_H

#include "vuq_element/annotation/KelAnnotation.h"

#include <cstdint>

namespace mox {
class KxmElement;
}

// The model element a label refers to ("$balloon/label1/elem",
// "$balloon/label2/elem"), as the legacy element handle that attributes
// refer to or as the format-3 element (no reference for the caller). No
// kind check, no hook, no warning records. The legacy form clears
// *pupElement first.
int q3_GetBalloonElem1stLabelElement(_AX_ATTRIBUTE* pzBalloon, AX_ELEMENT** pupElement, int32_t* pbOK);
int q3_GetBalloonElem2ndLabelElement(_AX_ATTRIBUTE* pzBalloon, AX_ELEMENT** pupElement, int32_t* pbOK);
int q3_GetBalloonElem1stLabelElement3(_AX_ATTRIBUTE* pzBalloon, mox::KxmElement** ppzElement, int32_t* pbOK);
int q3_GetBalloonElem2ndLabelElement3(_AX_ATTRIBUTE* pzBalloon, mox::KxmElement** ppzElement, int32_t* pbOK);
// Replaces the label's element; a null element clears it.
int q3_SetBalloonElem1stLabelElement(_AX_ATTRIBUTE* pzBalloon, AX_ELEMENT* pzElement);
int q3_SetBalloonElem2ndLabelElement(_AX_ATTRIBUTE* pzBalloon, AX_ELEMENT* pzElement);
int q3_SetBalloonElem1stLabelElement3(_AX_ATTRIBUTE* pzBalloon, mox::KxmElement* pzElement);
int q3_SetBalloonElem2ndLabelElement3(_AX_ATTRIBUTE* pzBalloon, mox::KxmElement* pzElement);
int q3_RemoveBalloonElem1stLabelElement(_AX_ATTRIBUTE* pzAn);
int q3_RemoveBalloonElem2ndLabelElement(_AX_ATTRIBUTE* pzAn);

// The stacked balloons, in stack order ("$blln-stack/balloon/$n" and one
// relation per entry "$blln-stack/balloon/$<i>"). pzAnn must be a balloon
// stack (99 otherwise). The getter's array may be null (only the number is
// returned); without a stored count found is 0. The setter replaces the
// whole list; every entry is checked before the first write.
int q3_GetBalloonStackBalloonElement(_AX_ATTRIBUTE* pzAnn, _AX_ATTRIBUTE*** pppzElem, int32_t* pnElem, int32_t* pbOK);
int q3_SetBalloonStackBalloonElement(_AX_ATTRIBUTE* pzAnn, _AX_ATTRIBUTE* const* apzElem, int32_t nElem);
int q3_RemoveBalloonStackBalloonElement(_AX_ATTRIBUTE* pzAnn);

#endif
