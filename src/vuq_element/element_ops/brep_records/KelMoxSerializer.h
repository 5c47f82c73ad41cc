// The object archive of a B-rep comp rep (the ".qox_brep" sub files of
// documents from version 3.3): the comp rep's scope with its B-rep stored
// by the object model's own serialization, preceded by the model's and the
// body's tolerances, and loaded back into a comp rep whose body then knows
// the loaded elements.
#ifndef KEL_MOX_SERIALIZER_H
#define KEL_MOX_SERIALIZER_H

#include "mox_model/archive/KxmCompRepScopeSerializer.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KutVersionInfo.h"

namespace mox {
class KelQox3XmlReader;
class KxuFile;
} // namespace mox

namespace vuq {

class KelMoxSerializer {
public:
    // Throws after logging under its own name.
    static void StoreBrepByMoxSerialize(mox::KxuFile* pzFile, const mox::KxmCompRepPtr& pzBrep,
                                        const KutVersionInfo& zVersion);
    // The comp rep must have its body ("pzBody != 0"). The current model
    // takes the archive's sixteen tolerances, the body its two.
    static void LoadBrepByMoxSerialize(mox::KxuFile* pzFile, const mox::KxmCompRepPtr& pzBrep,
                                       mox::KelQox3XmlReader* pzReader, const KutVersionInfo& zVersion);
};

// The scope serializer of B-rep members: ahead of the scope, model
// tolerances 0 to 15 of the current model, then the coincidence and fit
// tolerances of the comp rep's body (absent from archives whose scope
// schema is below 30). A load refuses a tolerance that is negative or not
// finite and then sets none of them.
class BrepScopeSerializer : public mox::KxmCompRepScopeSerializer {
public:
    using mox::KxmCompRepScopeSerializer::KxmCompRepScopeSerializer;
    ~BrepScopeSerializer() override;

    void OnPreSerializeScope(mox::KxmArchive& ar, const mox::KxmSmartPtr<mox::KxmCompRep>& pzRep) override;
};

} // namespace vuq

#endif
