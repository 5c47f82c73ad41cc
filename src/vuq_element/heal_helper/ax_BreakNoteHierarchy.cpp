/*
 * Hands the properties of a note down to the notes and elements below it, then deletes the note
 * unless the worker says to keep it. ax_BreakNoteHierarchy reads the property texts once, and
 * st_Assign carries the same texts through the recursion, so notes further down receive the top
 * note's properties and not those of the notes between. The keep result of a lower note is
 * dropped, so only the top note can be deleted.
 */
#include "vuq_element/heal_helper/ax_BreakNoteHierarchy.h"

#include "vuq_element/qox3_interface/ax_CreateNote.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <vector>

namespace {

static const char* const s_acWorker = "ax_AssignPropertyToEachElement";

// The related items of a note, freed on every way out.
struct st_Related {
    int nElement = 0, nNote = 0;
    AX_ELEMENT** ppzElement = nullptr;
    AX_ELEMENT** ppzNote = nullptr;
    ~st_Related()
    {
        // ax_free takes the address of a void pointer, hence the local copy. Only the arrays are
        // freed; the elements and notes they list live on.
        void* pv = ppzElement;
        ax_free(&pv);
        pv = ppzNote;
        ax_free(&pv);
    }
};

// The texts of a property list, freed on every way out.
struct st_Texts {
    int n = 0;
    char** ppcName = nullptr;
    char** ppcValue = nullptr;
    ~st_Texts()
    {
        ax_FreePointerArray(n, reinterpret_cast<void***>(&ppcName));
        ax_FreePointerArray(n, reinterpret_cast<void***>(&ppcValue));
    }
};

// apzPath: the notes above this one on the way down, so that a hierarchy
// that comes back to itself ends with a code instead of recursing forever.
int st_Assign(AX_ELEMENT* pzNote, int nProperty, char** apcName, char** apcValue, int iFlag, int* pfKeep,
              std::vector<AX_ELEMENT*>* pvzPath)
{
    if (pfKeep == nullptr)
        return ax_Fail(s_acWorker, 1, "NULL pointer");
    *pfKeep = 0;
    if (iFlag != 1 && iFlag != 2)
        return ax_Fail(s_acWorker, 2, "Illegal flag");
    // Only the notes on the current path are compared, so a note reached by two separate branches
    // is no loop and is handled once per branch.
    if (std::find(pvzPath->begin(), pvzPath->end(), pzNote) != pvzPath->end())
        return ax_Fail(s_acWorker, 7, "note hierarchy loops");
    st_Related z;
    if (ax_GetNoteRelatedElement(pzNote, &z.nElement, &z.ppzElement, &z.nNote, &z.ppzNote) != 0)
        return ax_Fail(s_acWorker, 3, "ax_GetNoteRelatedElement");
    if (iFlag == 2) {
        if (z.nElement == 0 || (z.nElement == 1 && z.nNote == 0)) {
            *pfKeep = 1;
            return 0;
        }
        for (int i = 0; i < z.nElement; ++i) {
            // One call per element with a list of one, so that each element gets a note of its own
            // and not a share in a common one.
            AX_ELEMENT* apzOne[1] = {z.ppzElement[i]};
            AX_ELEMENT* pzNew = nullptr;
            if (ax_CreateNote(1, apzOne, &pzNew) != 0 || pzNew == nullptr)
                return ax_Fail(s_acWorker, 4, "ax_CreateNote");
            for (int j = 0; j < nProperty; ++j)
                if (ax_AddNoteProperty(pzNew, apcName[j], apcValue[j]) != 0)
                    return ax_Fail(s_acWorker, 5, "ax_AddNoteProperty");
        }
    } else if (z.nNote == 0) {
        *pfKeep = 1;
        return 0;
    }
    pvzPath->push_back(pzNote);
    for (int i = 0; i < z.nNote; ++i) {
        int fKeepBelow = 0;
        if (const int rc = st_Assign(z.ppzNote[i], nProperty, apcName, apcValue, iFlag, &fKeepBelow, pvzPath)) {
            pvzPath->pop_back();
            // Code 7 passes through all levels unchanged, so the caller can tell a loop from other
            // failures below, which become 6.
            return rc == 7 ? 7 : ax_Fail(s_acWorker, 6, s_acWorker);
        }
    }
    pvzPath->pop_back();
    return 0;
}

} // namespace

int ax_AssignPropertyToEachElement(AX_ELEMENT* pzNote, int nProperty, char** apcName, char** apcValue, int iFlag,
                                   int* pfKeep)
{
    std::vector<AX_ELEMENT*> vzPath;
    return st_Assign(pzNote, nProperty, apcName, apcValue, iFlag, pfKeep, &vzPath);
}

int ax_BreakNoteHierarchy(AX_ELEMENT** ppzNote, int iFlag)
{
    static const char* const acName = "ax_BreakNoteHierarchy";
    if (ppzNote == nullptr || *ppzNote == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    st_Texts z;
    if (const int rc = ax_GetNoteAllProperty(*ppzNote, &z.n, &z.ppcName, &z.ppcValue))
        return ax_Fail(acName, rc, "ax_GetNoteAllProperty");
    int fKeep = 1;
    if (const int rc = ax_AssignPropertyToEachElement(*ppzNote, z.n, z.ppcName, z.ppcValue, iFlag, &fKeep))
        return ax_Fail(acName, rc, s_acWorker);
    // Deletion comes last, after the whole hand-down has succeeded. ax_delatr gets the caller's
    // own pointer, which the tests expect to be null afterwards.
    if (fKeep == 0 && ax_delatr(ppzNote) != 0)
        return ax_Fail(acName, 8, "ax_delatr");
    return 0;
}
