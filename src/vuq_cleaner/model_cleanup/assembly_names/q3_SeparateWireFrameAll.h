// The free wire edges and free points at the top level of a part's B-rep
// moved into parallel part components ("<name>_WF", "<name>_PT") placed
// beside the part wherever it is used, so that the part keeps its solids
// and surfaces. Mode 0 nothing; 1 separate; 2 delete the isolated vertices
// first; 3 delete the isolated vertices and edges first.
#ifndef Q3_SEPARATE_WIRE_FRAME_ALL_H
#define Q3_SEPARATE_WIRE_FRAME_ALL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_qox3/model_walk/KelOrderedElementSet.h"

#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmOccTreeVisitor.h"

namespace mox {
class KxmModelSession;
}

namespace vuq {

// The B-rep comp reps of part components that the occurrences of a walk
// use, each once in the order first met; polygon representations and the
// comp reps of other component kinds are passed over.
class KclLeafBrepCollector : public mox::KxmOccTreeOccurrenceVisitor {
public:
    // Always true; throws for a comp rep without component or without body.
    bool OnOccurrenceFound(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc) override;
    // The walk of Visit, passing over comp reps that are not loaded.
    bool VisitLoaded(mox::KxmModelSession* pzSession);
    const KelOrderedElementSet<mox::KxmCompRep>::Items& CompReps() const { return m_zRep.List(); }

private:
    bool m_bLoadedOnly = false;
    KelOrderedElementSet<mox::KxmCompRep> m_zRep;
};

}  // namespace vuq

// One body's representation, without the part and polygon filters. 0; 99.
int q3_SeparateWireFrameInBody(_AX_BODY* pzBody, int iMode);
// Every part B-rep of the current model (only loaded ones with
// bLoadedOnly; others are loaded for the step and their new components
// unloaded afterwards). 0; 99 (comp reps done before stay separated).
int q3_SeparateWireFrameAll(int iMode, int bLoadedOnly);

#endif
