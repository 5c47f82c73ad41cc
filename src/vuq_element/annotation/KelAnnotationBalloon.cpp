// The irregular accessors of balloons and balloon stacks: the label
// elements, which hold at most one model element each, and the stack's
// ordered list of balloons.
#include "vuq_element/annotation/KelAnnotationBalloon.h"

#include "vuq_element/annotation/KelAnnotationCore.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

// The legacy and the format-3 accessors of a label share its key, so an element written in one
// form is read back in the other.
const char* const s_acLabel1 = "$balloon/label1/elem";
const char* const s_acLabel2 = "$balloon/label2/elem";
// This is only the base of the keys: the count lies under "/$n" and the entries under "/$0", "/$1"
// and so on, so three balloons use "$0" to "$2".
const char* const s_acStackBalloons = "$blln-stack/balloon";

// Serves both labels; acName is the public function's name, used for the guard and the removal.
// The kind of the annotation is not tested, and a label without an element also gives 0.
int st_RemoveLabelElement(const char* acName, _AX_ATTRIBUTE* pzAn, const char* acKey)
{
    return KXU_GUARD_RC(acName, KEL_ANN_RC_EXCEPTION, [&] {
        // The check stands inside the guard so that a null handle comes back as
        // KEL_ANN_RC_EXCEPTION, and before the handle is turned into an attribute.
        KEL_ANN_CHECK(pzAn, "pzAn");
        return kelann::RemoveKey(acName, kelann::Attribute(pzAn), acKey);
    });
}

} // namespace

int q3_GetBalloonElem1stLabelElement(_AX_ATTRIBUTE* pzBalloon, AX_ELEMENT** pupElement, int32_t* pbOK)
{
    return kelann::GetBalloonElemLabelElement("q3_GetBalloonElem1stLabelElement", pzBalloon, s_acLabel1, pupElement,
                                              pbOK);
}

int q3_GetBalloonElem2ndLabelElement(_AX_ATTRIBUTE* pzBalloon, AX_ELEMENT** pupElement, int32_t* pbOK)
{
    return kelann::GetBalloonElemLabelElement("q3_GetBalloonElem2ndLabelElement", pzBalloon, s_acLabel2, pupElement,
                                              pbOK);
}

// Unlike the legacy form, this one leaves *ppzElement as it was when the label is empty, so
// callers must go by *pbOK or set the pointer beforehand.
int q3_GetBalloonElem1stLabelElement3(_AX_ATTRIBUTE* pzBalloon, mox::KxmElement** ppzElement, int32_t* pbOK)
{
    return kelann::GetBalloonElemLabelElement3("q3_GetBalloonElem1stLabelElement3", pzBalloon, s_acLabel1,
                                               ppzElement, pbOK);
}

int q3_GetBalloonElem2ndLabelElement3(_AX_ATTRIBUTE* pzBalloon, mox::KxmElement** ppzElement, int32_t* pbOK)
{
    return kelann::GetBalloonElemLabelElement3("q3_GetBalloonElem2ndLabelElement3", pzBalloon, s_acLabel2,
                                               ppzElement, pbOK);
}

// A null pzElement is a valid request to clear the label, while a null pzBalloon is a failed check
// and gives 99.
int q3_SetBalloonElem1stLabelElement(_AX_ATTRIBUTE* pzBalloon, AX_ELEMENT* pzElement)
{
    return kelann::SetBalloonElemLabelElement("q3_SetBalloonElem1stLabelElement", pzBalloon, s_acLabel1, pzElement);
}

int q3_SetBalloonElem2ndLabelElement(_AX_ATTRIBUTE* pzBalloon, AX_ELEMENT* pzElement)
{
    return kelann::SetBalloonElemLabelElement("q3_SetBalloonElem2ndLabelElement", pzBalloon, s_acLabel2, pzElement);
}

int q3_SetBalloonElem1stLabelElement3(_AX_ATTRIBUTE* pzBalloon, mox::KxmElement* pzElement)
{
    return kelann::SetBalloonElemLabelElement3("q3_SetBalloonElem1stLabelElement3", pzBalloon, s_acLabel1,
                                               pzElement);
}

int q3_SetBalloonElem2ndLabelElement3(_AX_ATTRIBUTE* pzBalloon, mox::KxmElement* pzElement)
{
    return kelann::SetBalloonElemLabelElement3("q3_SetBalloonElem2ndLabelElement3", pzBalloon, s_acLabel2,
                                               pzElement);
}

int q3_RemoveBalloonElem1stLabelElement(_AX_ATTRIBUTE* pzAn)
{
    return st_RemoveLabelElement("q3_RemoveBalloonElem1stLabelElement", pzAn, s_acLabel1);
}

int q3_RemoveBalloonElem2ndLabelElement(_AX_ATTRIBUTE* pzAn)
{
    return st_RemoveLabelElement("q3_RemoveBalloonElem2ndLabelElement", pzAn, s_acLabel2);
}

// The stored count limits what is read: with a count of 1 and two entries, only the first is
// returned. A negative count gives 99 and a number of 0.
int q3_GetBalloonStackBalloonElement(_AX_ATTRIBUTE* pzAnn, _AX_ATTRIBUTE*** pppzElem, int32_t* pnElem, int32_t* pbOK)
{
    return kelann::GetOrderedMultiElem("q3_GetBalloonStackBalloonElement", KEL_AN_BALLOON_STACK, pzAnn,
                                       s_acStackBalloons, pppzElem, pnElem, pbOK);
}

// A count of 0 empties the list but still stores the count, so the getter then reports found 1
// with 0 balloons. Only the remover brings back found 0.
int q3_SetBalloonStackBalloonElement(_AX_ATTRIBUTE* pzAnn, _AX_ATTRIBUTE* const* apzElem, int32_t nElem)
{
    return kelann::SetOrderedMultiElem("q3_SetBalloonStackBalloonElement", KEL_AN_BALLOON_STACK, pzAnn,
                                       s_acStackBalloons, apzElem, nElem);
}

// Takes away the count as well as the entries, and gives 0 for a stack that never had balloons.
int q3_RemoveBalloonStackBalloonElement(_AX_ATTRIBUTE* pzAnn)
{
    return kelann::RemoveOrderedMultiElem("q3_RemoveBalloonStackBalloonElement", KEL_AN_BALLOON_STACK, pzAnn,
                                          s_acStackBalloons);
}
