// Depth-first walk over occurrence trees. Every occurrence met is reported
// once per visitor, every instance on the way down; the placements of the
// instances from the start of the walk are stacked so that a callback can
// ask for the accumulated placement of where it is.
#ifndef KXM_OCC_TREE_VISITOR_H
#define KXM_OCC_TREE_VISITOR_H

#include "mox_model/object/KxmSmartPtr.h"
#include "mox_utility/base/KxuNonCopyable.h"

#include <array>
#include <set>
#include <vector>

namespace mox {

class KxmModelSession;
class KxmOccInst;
class KxmOccurrence;

class KxmOccTreeVisitor : public KxuNonCopyable {
public:
    // The stack starts with one identity, which stays at the bottom.
    KxmOccTreeVisitor();
    ~KxmOccTreeVisitor() override;

    // False to stop the walk.
    virtual bool OnOccurrenceFound(const KxmSmartPtr<KxmOccurrence>& pzOcc) = 0;
    virtual bool OnOccInstFound(const KxmSmartPtr<KxmOccInst>& pzInst) = 0;

protected:
    // The placement of the current position in the start's frame: the
    // product of the stacked placements, innermost leftmost (row vectors,
    // p x M); 16 doubles row by row.
    virtual void GetInheritedMatrix(double* adTransform);
    // Once for every occurrence whose OnOccurrenceFound let the walk go on,
    // however the step ends. Does nothing here.
    virtual void OnExitOccurrence(const KxmSmartPtr<KxmOccurrence>& pzOcc);

public:
    // Whether to descend into the occurrence's instances; by default only
    // into a child list that is not omitted.
    virtual bool ShouldVisitChildOccInst(const KxmSmartPtr<KxmOccurrence>& pzOcc);

    // True when the walk completed, false when a callback stopped it.
    bool Visit(const KxmSmartPtr<KxmOccurrence>& pzOcc);
    // Walks the top component trees of the session's model, each below the
    // model's top instance for it (which adds no placement).
    bool Visit(KxmModelSession* pzSession);
    // The recursive step; a stopped or failed step leaves the matrix stack
    // as it found it, so that the visitor can be used again.
    bool VisitOccurrence(const KxmSmartPtr<KxmOccurrence>& pzOcc);

    // Set: the visit of an occurrence first visits its base occurrence.
    bool m_bVisitBaseOccurrence;

private:
    // What lies below an occurrence: its base, then its instances with their
    // placements.
    bool VisitBelow(const KxmSmartPtr<KxmOccurrence>& pzOcc);

    std::set<KxmSmartPtr<KxmOccurrence>> m_setVisited;
    std::vector<std::array<double, 16>> m_vecMatrixStack;
};

// For visitors that only care about occurrences: instances never stop the walk.
class KxmOccTreeOccurrenceVisitor : public KxmOccTreeVisitor {
public:
    bool OnOccInstFound(const KxmSmartPtr<KxmOccInst>& pzInst) override;
};

} // namespace mox

#endif
