// Faces removed from their body and the gap they leave closed again: the
// faces are deleted (or cut loose into a shell of their own), the boundary
// loops around them classified, the loops filled (an outer loop with its
// inner loops, free-edge filling, extension into hole loops), loop pairs
// connected, and the neighbourhood cleaned or, in the cap modes, the new
// faces post-processed as cap faces. In the plain mode without detaching
// or extra faces, faces that kept neighbours carry on their own surfaces
// are first absorbed by them, which closes the gap with no loop to fill and
// no new face to clean (st_AbsorbFacesIntoKeepers.h).
//
// Every form takes the tolerance record first (not read: the current
// model's calculation tolerances are) and returns what ax_RemoveFacesWithFix5
// returns.
#ifndef AX_REMOVE_FACES_WITH_FIX_H
#define AX_REMOVE_FACES_WITH_FIX_H

#include "hdr/ax_ElementRecord.h"

// iMode 1: free-edge filling searches in mode 1 and the border edges stay
// as wire edges; 2 and 3 the cap modes (2 hands out copies); any other
// value the plain mode. iClassifyMode 0, 1 (each loop on its own) or 2
// (complex boundaries filled). bDetach moves the faces into a new shell
// instead of deleting them (the caller's array is then left as it is;
// otherwise each deleted face's entry becomes null). iFillMethod 0 (outer
// loops with their inner loops), 1 (free-edge filling), 2 (also extension
// into hole loops). bDeleteOutsideInner deletes inner loops left outside
// their face's outer loop. The extra faces count for the border and the
// classification but stay. The cap outputs (may be null) are written only
// in modes 2 and 3: the count, and the faces (ax_calloc, freed by the
// caller with ax_free) when the count is given too.
//
// The faces must belong to the current body. Results: 0, also for nFace <
// 1; -1 a boundary too complex to close ("Too complex topology. Not
// supported now.", the faces still in the body); 1 a null array or entry
// ("NULL pointer"); 2 ax_GetTol; 3 the faces' body, or one that is not
// current; 4, 5 the largest face or edge index; 11 the edges; 12 their use
// counts; 13 the border flags; 14, 15 the first or second classification;
// 21, 22 detaching; 23 deleting or absorbing a face; 24 deleting inner
// edges; 31 to 34 turning remaining loops into edge sequences or reading
// them back; 35 connecting loop pairs; 41 the cap post-process; 42, 43, 44
// the last removal of edges without uses; 51 the run would leave an edge
// of the body's shells open, or used twice the same way, that was not so
// before ("the gap is left open"); 52 geometry that is not finite in the
// current body (refused before anything changes); 99 an exception or a run
// the host stopped. A failure takes the run's changes back (the model is
// rolled back to an undo point made on entry, see KspAutoTakeBackRun.h),
// the caller's faces in their array again, and leaves the cap outputs
// empty; a model without undo keeps what the run did.
int ax_RemoveFacesWithFix5(const double adTol[3], int nFace, AX_ELEMENT** apzFace, int iMode, int iClassifyMode,
                           int bDetach, int iFillMethod, int bDeleteOutsideInner, int nExtraFace,
                           AX_ELEMENT** apzExtraFace, int* pnCapFace, AX_ELEMENT*** papzCapFace);
// No cap outputs.
int ax_RemoveFacesWithFix4(const double adTol[3], int nFace, AX_ELEMENT** apzFace, int iMode, int iClassifyMode,
                           int bDetach, int iFillMethod, int bDeleteOutsideInner, int nExtraFace,
                           AX_ELEMENT** apzExtraFace);
// No extra faces.
int ax_RemoveFacesWithFix3(const double adTol[3], int nFace, AX_ELEMENT** apzFace, int iMode, int iClassifyMode,
                           int bDetach, int iFillMethod, int bDeleteOutsideInner, int* pnCapFace,
                           AX_ELEMENT*** papzCapFace);
// Classification mode 0, no detaching, fill method 0, no inner-loop step.
int ax_RemoveFacesWithFix2(const double adTol[3], int nFace, AX_ELEMENT** apzFace, int iMode, int* pnCapFace,
                           AX_ELEMENT*** papzCapFace);
// No cap outputs.
int ax_RemoveFacesWithFix(const double adTol[3], int nFace, AX_ELEMENT** apzFace, int iMode);

// A hook that the removal asks before each of its failable steps, with the
// step's result code: a non-zero answer makes that step fail as if its
// callee had. For tests that show how a failure at step n leaves the body;
// null (the default) asks nothing. Process-wide, single-threaded.
using AxRemoveFacesStepHook = int (*)(int iStep);
AxRemoveFacesStepHook ax_GetRemoveFacesStepHook();
void ax_SetRemoveFacesStepHook(AxRemoveFacesStepHook pfHook);
// Sets a hook for its scope and puts the former one back on every exit.
class KspAutoRestoreRemoveFacesStepHook {
public:
    explicit KspAutoRestoreRemoveFacesStepHook(AxRemoveFacesStepHook pfHook)
        : m_pfSaved(ax_GetRemoveFacesStepHook())
    {
        ax_SetRemoveFacesStepHook(pfHook);
    }
    KspAutoRestoreRemoveFacesStepHook(const KspAutoRestoreRemoveFacesStepHook&) = delete;
    KspAutoRestoreRemoveFacesStepHook& operator=(const KspAutoRestoreRemoveFacesStepHook&) = delete;
    ~KspAutoRestoreRemoveFacesStepHook() { ax_SetRemoveFacesStepHook(m_pfSaved); }

private:
    AxRemoveFacesStepHook m_pfSaved;
};

#endif
