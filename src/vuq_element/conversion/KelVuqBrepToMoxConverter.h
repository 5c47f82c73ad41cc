// A B-rep comp rep brought into the form its own archive stores, before the
// object model writes it: relations of its attributes that lead out of the
// comp rep, which that archive could not resolve, are cut.
#ifndef KEL_VUQ_BREP_TO_MOX_CONVERTER_H
#define KEL_VUQ_BREP_TO_MOX_CONVERTER_H

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmCompRep;
class KxmPolygonVolume;
} // namespace mox

namespace vuq {

class KelVuqBrepToMoxConverter {
public:
    KelVuqBrepToMoxConverter() = default;
    KelVuqBrepToMoxConverter(const KelVuqBrepToMoxConverter&) = delete;
    KelVuqBrepToMoxConverter& operator=(const KelVuqBrepToMoxConverter&) = delete;
    virtual ~KelVuqBrepToMoxConverter();

    void AdaptCompRepToMoxBeforeSerialize(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep);
    // Polygon volumes only; no relation is touched.
    void AdaptCompRepToMoxBeforeMoveModel(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep);
    // Every generic relation of an attribute of the comp rep, as master and
    // as slave, whose other element belongs to another owner (or to none)
    // is deleted with bBeforeSerialize. Throws after logging.
    void AdaptCompRep(const mox::KxmSmartPtr<mox::KxmCompRep>& pzCompRep, bool bBeforeSerialize);
    void AdaptPolygonVolume(const mox::KxmSmartPtr<mox::KxmPolygonVolume>& pzPolygonVolume);
};

} // namespace vuq

#endif
