/*
 * Both forms end in the same renaming step under an exception guard and differ in the limits they
 * hand it. The longer form first edits all names, so that the step compares them as already cut
 * and cleaned.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/ax_AvoidSameNameObject.h"

#include "vuq_cleaner/model_cleanup/assembly_names/st_AvoidSameNameObject.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>

namespace {

const int ST_NAME_LENGTH_MAX = 79;

} // namespace

int ax_AvoidSameNameObject(int iFlags)
{
    return KXU_GUARD_RC("ax_AvoidSameNameObject", 99, [&] {
        const int aiLimit[3] = {ST_NAME_LENGTH_MAX, ST_NAME_LENGTH_MAX, ST_NAME_LENGTH_MAX};
        st_AvoidSameNameObject(iFlags, aiLimit);
        return 0;
    });
}

int ax_AvoidSameNameObject(int iFlags, const char* acForbiddenCharacters, int iFillCharacter,
                           const int* aiNameLengthMax)
{
    if (aiNameLengthMax == nullptr)
        return ax_AvoidSameNameObject(iFlags);
    return KXU_GUARD_RC("ax_AvoidSameNameObject", 99, [&] {
        st_ModifyObjectNameAll(acForbiddenCharacters, iFillCharacter, aiNameLengthMax);
        // A limit above 79 is held at 79 and a smaller one passes through: 120 gives 79, 40 gives
        // 40.
        const int aiLimit[3] = {std::min(ST_NAME_LENGTH_MAX, aiNameLengthMax[0]),
                                std::min(ST_NAME_LENGTH_MAX, aiNameLengthMax[1]), ST_NAME_LENGTH_MAX};
        st_AvoidSameNameObject(iFlags, aiLimit);
        return 0;
    });
}
