// The representations that the part components of the format-3 model (or
// of one occurrence tree) use, merged into the representation of one new
// part component: a B-rep, a polygon representation, or an equal pair of
// both, as the used representations are. The new component either replaces
// a given tree or stays as the only component.
#ifndef ST_COMP_REP_COMBINER_H
#define ST_COMP_REP_COMBINER_H

#include "mox_model/object/KxmSmartPtr.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mox {
class KxmComponent;
class KxmCompRep;
class KxmOccTree;
} // namespace mox

namespace vuq {

class st_CompRepCombiner {
public:
    enum CombineType : int32_t {
        ST_COMBINE_NONE = 0,
        ST_COMBINE_BREP = 1,
        ST_COMBINE_POLYGON = 2,
        ST_COMBINE_EQUAL_PAIR = 3,
    };
    st_CompRepCombiner() = default;
    virtual ~st_CompRepCombiner() = default;

    // Either tree may be null. Throws on failure; changes made stay.
    void CombineCompRepIntoOne(mox::KxmSmartPtr<mox::KxmComponent>* ppzNewComponent, const std::string& strName,
                               const mox::KxmSmartPtr<mox::KxmOccTree>& pzCollectTree,
                               const mox::KxmSmartPtr<mox::KxmOccTree>& pzReplaceTree);

    int32_t GetCombineType() const { return m_eCombineType; }

private:
    void CollectUsedRepAndSetCombineType(const mox::KxmSmartPtr<mox::KxmOccTree>& pzCollectTree);
    // 0 one polygon representation alone, 1 one B-rep with one polygon
    // representation, 2 anything else.
    int32_t GetEqualRepSetType(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep);

    int32_t m_eCombineType = ST_COMBINE_NONE;
    std::vector<mox::KxmSmartPtr<mox::KxmCompRep>> m_vzUsedReps;
};

} // namespace vuq

#endif
