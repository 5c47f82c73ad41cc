// The object archive of a B-rep comp rep (the ".qox_brep" sub files of
// documents from version 3.3): the comp rep's scope with its B-rep stored
// by the object model's own serialization, and loaded back into a comp rep
// whose body then knows the loaded elements by their ids.
#ifndef KEL_MOX_SERIALIZER_H
#define KEL_MOX_SERIALIZER_H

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
    // The comp rep must have its body ("pzBody != 0").
    static void LoadBrepByMoxSerialize(mox::KxuFile* pzFile, const mox::KxmCompRepPtr& pzBrep,
                                       mox::KelQox3XmlReader* pzReader, const KutVersionInfo& zVersion);
};

} // namespace vuq

#endif
