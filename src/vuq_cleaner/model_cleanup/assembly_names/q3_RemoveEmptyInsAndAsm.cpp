/*
 * Collects the empty elements below the root of each top tree and then deletes them in a second
 * pass; the two q3_ entry points differ only in the loading flag.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/q3_RemoveEmptyInsAndAsm.h"

#include "vuq_cleaner/model_cleanup/assembly_names/st_EmptyElementRemover.h"

#include "mox_model/rep/KxmOccTree.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

int st_RemoveEmptyBody(int bKeepMeaningfulAttributes, int bLoadUnloadedReps)
{
    return KXU_GUARD_RC("st_RemoveEmptyBody", 99, [&] {
        std::vector<mox::KxmSmartPtr<mox::KxmOccTree>> vzTop;
        // vzTop starts empty and is filled through the pointer passed here, so the remover has to
        // be created before the loop.
        st_empty::EmptyElementRemover zRemover =
            st_empty::st_CreateEmptyElementRemover(bKeepMeaningfulAttributes != 0, &vzTop, bLoadUnloadedReps != 0);
        for (const mox::KxmSmartPtr<mox::KxmOccTree>& pzTree : vzTop)
            zRemover.CollectAllEmptyElement(pzTree->GetRootOccurrence());
        zRemover.RemoveAllEmptyElement();
        return 0;
    });
}

int q3_RemoveEmptyInsAndAsm(int bKeepMeaningfulAttributes)
{
    return st_RemoveEmptyBody(bKeepMeaningfulAttributes, 0);
}

int q3_RemoveEmptyInsAndAsmLoading(int bKeepMeaningfulAttributes)
{
    return st_RemoveEmptyBody(bKeepMeaningfulAttributes, 1);
}
