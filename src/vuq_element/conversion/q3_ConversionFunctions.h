// Model-level occurrence-tree normalisation for the format-3 interface:
// unconfiguring with component separation, and unsharing chosen
// occurrences by groups.
#ifndef Q3_CONVERSION_FUNCTIONS_H
#define Q3_CONVERSION_FUNCTIONS_H

#include <cstdint>

namespace mox {
class KxmModelSession;
class KxmOccurrence;
} // namespace mox

// ax_UnconfigureAndSeparateComponentInModel with a reference held; its
// result.
int q3_UnconfigureTreeAndSeparateComponentAll(mox::KxmModelSession* pzModel);
// Gives every group of occurrences components of its own: apzGroup[i]
// holds anCount[i] occurrences, all of one tree, none above or below
// another argument occurrence. 0, or 99 ("Each member in a group should
// have same owner OccTree.", "Parent or child of each occurrence shouldn't
// exist in argument.", "pzModel != 0" or a failed step). The group marks
// are removed again whatever the result.
int q3_UnshareComponentByGroupInModel(mox::KxmModelSession* pzModel, mox::KxmOccurrence*** apzGroup,
                                      const int32_t* anCount, int32_t nGroup);

#endif
