// Rebuilding of the top occurrence trees of the format-3 model that moves a
// transformation out of the occurrence instances into the geometry, shared
// by unscaling (the value carried down is the accumulated scale) and mirror
// copying (whether the content below is mirrored). Each tree is rebuilt
// top-down; a tree reached again with a value already built for is shared,
// and a comp rep reached with n values ends up as n comp reps, one per
// value.
#ifndef INSTANCE_BASE_OCC_TREE_BUILDER_H
#define INSTANCE_BASE_OCC_TREE_BUILDER_H

#include "vuq_cleaner/model_cleanup/assembly_names/KelOccTreeOccInstVisitor.h"

#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRep.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace mox {
class KxmCompRepEquality;
class KxmModelSession;
class KxmOccInst;
class KxmOccTree;
class KxmOccurrence;
} // namespace mox

namespace vuq {

using OccPtr = mox::KxmSmartPtr<mox::KxmOccurrence>;
using OccInstPtr = mox::KxmSmartPtr<mox::KxmOccInst>;
using OccTreePtr = mox::KxmSmartPtr<mox::KxmOccTree>;
using CompRepPtr = mox::KxmSmartPtr<mox::KxmCompRep>;
// Source comp rep -> its clone.
using CompRepMap = std::map<CompRepPtr, CompRepPtr>;

// A comp rep, or the whole equal-comp-rep group it belongs to: the unit
// that is cloned and transformed together.
class EqualCompRepCluster {
public:
    EqualCompRepCluster() = default;
    explicit EqualCompRepCluster(const CompRepPtr& pzRep);

    // A clone of every member in its owner component, the pairs in
    // *pmapRep; the clones of a group form a group again.
    EqualCompRepCluster Clone(const mox::KxmCompRep::CloningPolicy* pzCloningPolicy, CompRepMap* pmapRep) const;
    // Every member by the 4x4 matrix with the zero tolerance; a mirroring
    // matrix also inverts the members' PMI offsets.
    void Transform(const double* adTrans) const;
    // The comp rep, or the group's members in group order.
    std::vector<CompRepPtr> Members() const;

    bool operator<(const EqualCompRepCluster& z) const;
    bool operator==(const EqualCompRepCluster& z) const { return !(*this < z) && !(z < *this); }

private:
    CompRepPtr m_pzCompRep;
    mox::KxmSmartPtr<mox::KxmCompRepEquality> m_pzEqualGroup;
};

// Inverts the comp rep's PMI offsets when the matrix is left-handed.
void st_InvertOffsetOfPmiIfMirrored(const CompRepPtr& pzRep, const double* adTrans);

// What a rebuild run learns: the new trees made per (old tree, value), and
// per cluster and value the new roots that must show that value's copy.
template <class T>
class AbstractContextStorage {
public:
    AbstractContextStorage() = default;
    AbstractContextStorage(const AbstractContextStorage&) = delete;
    AbstractContextStorage& operator=(const AbstractContextStorage&) = delete;
    virtual ~AbstractContextStorage() = default;

    virtual OccTreePtr GetPairedTree(const OccTreePtr& pzOldTree, T value) = 0;
    virtual void AddPairedTree(const OccTreePtr& pzOldTree, const OccTreePtr& pzNewTree, T value) = 0;
    virtual void AddUsingOccToModify(const OccPtr& pzOcc, const OccPtr& pzOccToModify, T value) = 0;
    virtual void GetOccListToModifyRep(const EqualCompRepCluster& zCluster, T value, std::vector<OccPtr>* pvpzOcc) = 0;
    // The old trees that got a new one, each once, in the order they got
    // their first.
    virtual void CollectOccTreeToReplace(std::vector<OccTreePtr>* pvpzReplacedOccTree) = 0;

    // The clusters in the order first recorded.
    void GetClusterList(std::vector<EqualCompRepCluster>* pvpzClusterList) const;
    // The cluster's values in ascending order (false before true).
    void GetValueListForCluster(const EqualCompRepCluster& zCluster, std::vector<T>* pvpzValueList) const;

protected:
    using ValueMap = std::map<T, std::vector<OccPtr>>;
    // The entry of the value, end() when none matches.
    virtual typename ValueMap::iterator FindValue(ValueMap& mapValue, T value) = 0;
    void AddUsingOcc(const OccPtr& pzOcc, const OccPtr& pzOccToModify, T value);
    // The value's list; throws acNoMatch when the cluster was recorded but
    // the value was not.
    void CopyOccList(const EqualCompRepCluster& zCluster, T value, const char* acNoMatch,
                     std::vector<OccPtr>* pvpzOcc);

    std::map<EqualCompRepCluster, std::unique_ptr<ValueMap>> m_mapClusterToValue;
    std::vector<EqualCompRepCluster> m_vpzCluster;
    std::vector<OccTreePtr> m_vpzReplaced;
};

// Accumulated scales, equal within 1e-6.
class UnscalingContextStorage : public AbstractContextStorage<double> {
public:
    ~UnscalingContextStorage() override;
    OccTreePtr GetPairedTree(const OccTreePtr& pzOldTree, double dValue) override;
    void AddPairedTree(const OccTreePtr& pzOldTree, const OccTreePtr& pzNewTree, double dValue) override;
    void AddUsingOccToModify(const OccPtr& pzOcc, const OccPtr& pzOccToModify, double dIntegratedScale) override;
    void GetOccListToModifyRep(const EqualCompRepCluster& zCluster, double dValue,
                               std::vector<OccPtr>* pvpzOcc) override;
    void CollectOccTreeToReplace(std::vector<OccTreePtr>* pvpzReplacedOccTree) override;

protected:
    ValueMap::iterator FindValue(ValueMap& mapValue, double dValue) override;

private:
    std::map<OccTreePtr, std::unique_ptr<std::map<double, OccTreePtr>>> m_mapPairedTree;
};

// Mirrored or not, exactly.
class MirrorContextStorage : public AbstractContextStorage<bool> {
public:
    OccTreePtr GetPairedTree(const OccTreePtr& pzOldTree, bool bValue) override;
    void AddPairedTree(const OccTreePtr& pzOldTree, const OccTreePtr& pzNewTree, bool bValue) override;
    void AddUsingOccToModify(const OccPtr& pzOcc, const OccPtr& pzOccToModify, bool bValue) override;
    void GetOccListToModifyRep(const EqualCompRepCluster& zCluster, bool bValue,
                               std::vector<OccPtr>* pvpzOcc) override;
    void CollectOccTreeToReplace(std::vector<OccTreePtr>* pvpzReplacedOccTree) override;

protected:
    ValueMap::iterator FindValue(ValueMap& mapValue, bool bValue) override;

private:
    std::map<OccTreePtr, OccTreePtr> m_mapPairedTree[2];
};

template <class T>
class InstanceBaseOccTreeBuilder {
public:
    explicit InstanceBaseOccTreeBuilder(std::unique_ptr<AbstractContextStorage<T>> pzStorage)
        : m_pzStorage(std::move(pzStorage))
    {
    }
    InstanceBaseOccTreeBuilder(const InstanceBaseOccTreeBuilder&) = delete;
    InstanceBaseOccTreeBuilder& operator=(const InstanceBaseOccTreeBuilder&) = delete;
    virtual ~InstanceBaseOccTreeBuilder() = default;

    // Rewrites the instance's "$Xform" for the parent's value; the child's value.
    virtual T ModifyInstance(T parentValue, const OccInstPtr& pzInst) = 0;
    // The transform of the comp reps shown with the value; false when none is needed.
    virtual bool GetMatrix(T value, double* adMatrix) = 0;
    virtual void TransformOccTreeAttributes(T value, const OccTreePtr& pzNewTree) = 0;

    // The new tree for base occurrence B reached through R with the value,
    // made (and everything below it) unless one was made already; R shows it.
    OccTreePtr PrepareNewOccTree(const OccPtr& pzBaseOcc, const OccPtr& pzRefOcc, T value);
    // Clones and transforms the comp reps per recorded value.
    void ModifyRepresentations();
    // Deletes the old trees that nothing refers to any longer.
    void DeleteReplacedOccTree();

protected:
    AbstractContextStorage<T>& Storage() { return *m_pzStorage; }

private:
    std::unique_ptr<AbstractContextStorage<T>> m_pzStorage;
};

// Model tolerance 1, the zero tolerance of the instance matrices; throws
// when it cannot be read.
double st_ZeroTolerance();

// The shared run: verification (a completed visit means nothing to do),
// unconfiguring, the rebuild of every top tree from the value that
// fnTopValue gives for (and after correcting) its top instance, the comp
// reps, the deletion of the replaced trees, then fnEpilogue. 0; 99 with the
// failure logged under acName.
template <class T>
int st_RunOccTreeRebuild(const char* acName, KelOccTreeOccInstVisitor& zVerifier,
                         InstanceBaseOccTreeBuilder<T>& zBuilder, const std::function<T(const OccInstPtr&)>& fnTopValue,
                         const std::function<void()>& fnEpilogue);

extern template class AbstractContextStorage<double>;
extern template class AbstractContextStorage<bool>;
extern template class InstanceBaseOccTreeBuilder<double>;
extern template class InstanceBaseOccTreeBuilder<bool>;
extern template int st_RunOccTreeRebuild<double>(const char*, KelOccTreeOccInstVisitor&,
                                                 InstanceBaseOccTreeBuilder<double>&,
                                                 const std::function<double(const OccInstPtr&)>&,
                                                 const std::function<void()>&);
extern template int st_RunOccTreeRebuild<bool>(const char*, KelOccTreeOccInstVisitor&,
                                               InstanceBaseOccTreeBuilder<bool>&,
                                               const std::function<bool(const OccInstPtr&)>&,
                                               const std::function<void()>&);

} // namespace vuq

#endif
