// Branch intersection curves at a connector: identical branches (from the
// same start connector to this one) merged into one, then the base curves
// of all branches at the connector refitted to their connector points.
// Single-threaded; the curves of the current body change in place.
#ifndef ST_CLEAN_BRANCH_INT_CRV_RELATED2_CONNECTOR_H
#define ST_CLEAN_BRANCH_INT_CRV_RELATED2_CONNECTOR_H

#include <map>

namespace mox {
class KxmAttribute;
}

// Attributes by ascending element id (a null one as -1); an id that cannot
// be read raises rather than sorting the attribute somewhere arbitrary.
struct SpCompareIdAttrPtr {
    bool operator()(mox::KxmAttribute* a, mox::KxmAttribute* b) const;
};

// Start connector to the branch curves that start there and end at the
// connector; by ascending id of the start connector, ties in insertion
// order.
using SpBranchCorrespondence = std::multimap<mox::KxmAttribute*, mox::KxmAttribute*, SpCompareIdAttrPtr>;

// 0; 11 the correspondence; 12 the merge; 13 the refit; 99.
int st_CleanBranchIntCrvRelated2Connector(mox::KxmAttribute* pzConnector);
// 0; 11 the connector; 12 a relation; 13 a curve's type; 14 a branch's
// start connector; 99. Entries made before a failure stay.
int st_BuildConnectorIntCrvCorrespondence(mox::KxmAttribute* pzConnector, SpBranchCorrespondence* pmCorrespondence);
// Later curves of each group merged into the group's first. 0; 99.
int st_MergeIdenticalBranchIntCrv(SpBranchCorrespondence* pmCorrespondence);
// 0; 11 the connector; 99.
int st_FitBranchEdgeGeometryAroundConnector(mox::KxmAttribute* pzConnector);

#endif
