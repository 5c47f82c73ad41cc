// Removal of empty bodies over the neutral-format-3 representation: what
// the component of the body leaves empty goes, with every occurrence that
// places it, when every place that uses it can go too.
#ifndef Q3_CHECK_AND_REMOVE_EMPTY_BODY_ALL_H
#define Q3_CHECK_AND_REMOVE_EMPTY_BODY_ALL_H

#include "hdr/ax_ElementRecord.h"

// From the component of one body; *ppzBody is cleared when the body goes.
// 0; 99 (logged) for a null address or body ("NULL input") and any
// failure inside. A failure while collecting deletes nothing.
int q3_CheckAndRemoveEmptyBody(_AX_BODY** ppzBody, int bKeepMeaningfulAttributes);
// Every body of the model in list order; a body that an earlier one took
// with it is skipped. 0; 1 reading the bodies; 11 at the first failure.
int q3_CheckAndRemoveEmptyBodyAll(int bKeepMeaningfulAttributes);

#endif
