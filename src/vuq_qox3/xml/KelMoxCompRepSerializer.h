// Stores a comp rep into a sub file, and loads it back, through the object
// model's own serialization of its scope (the ".qox_comprep" sub files of
// documents from version 3.3). The writer and the reader of comp reps share
// it; a derived serializer may choose the symbol table of a load and the
// scope serializer of both directions.
#ifndef KEL_MOX_COMP_REP_SERIALIZER_H
#define KEL_MOX_COMP_REP_SERIALIZER_H

#include "mox_model/archive/KxmVersion.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/scope/KxmPointerSymbolTable.h"
#include "mox_utility/base/KutVersionInfo.h"

namespace mox {
class KelQox3XmlReader;
class KxmCompRepScopeSerializer;
class KxuFile;
} // namespace mox

namespace vuq {

class KelMoxCompRepSerializer {
public:
    KelMoxCompRepSerializer() = default;
    KelMoxCompRepSerializer(const KelMoxCompRepSerializer&) = delete;
    KelMoxCompRepSerializer& operator=(const KelMoxCompRepSerializer&) = delete;
    virtual ~KelMoxCompRepSerializer();

    // With a default serializer and the library table of the file version
    // (3.3 or later).
    static void LoadCompRepByMoxSerialize(mox::KxuFile* pzFile, const mox::KxmCompRepPtr& pzCompRep,
                                          mox::KelQox3XmlReader* pzReader, const KutVersionInfo& zFileVersion);
    static void StoreCompRepByMoxSerialize(mox::KxuFile* pzFile, const mox::KxmCompRepPtr& pzCompRep,
                                           const KutVersionInfo& zFileVersion);

    // The file stands where the serialized scope begins. A load without a
    // symbol table fails with "!pzSymbolTable.IsNull()".
    void LoadFromFile(mox::KxuFile* pzFile, const mox::KxmCompRepPtr& pzCompRep,
                      const mox::KxmLibInfoTable& zLibInfoTable, mox::KelQox3XmlReader* pzReader);
    void StoreToFile(mox::KxuFile* pzFile, const mox::KxmCompRepPtr& pzCompRep,
                     const mox::KxmLibInfoTable& zLibInfoTable);

    // The table that resolves the references of the serialized data: that
    // of the comp rep's unloaded data while it is unloaded and the data has
    // one, else the reader's hatching patterns. Returned counted.
    virtual mox::KxmPointerSymbolTablePtr OnGetSymbolTableForLoading(mox::KelQox3XmlReader* pzReader,
                                                                     const mox::KxmCompRepPtr& pzCompRep);
    // A new scope serializer on the table; the caller deletes it.
    virtual mox::KxmCompRepScopeSerializer* OnCreateCompRepScopeSerializer(const mox::KxmLibInfoTable& zLibInfoTable);
};

} // namespace vuq

#endif
