// Makes the unloaded data of a representation: the caller chooses the kind
// of data (and with it the file format) by the factory it hands in.
#ifndef KXM_COMP_REP_UNLOADED_DATA_FACTORY_H
#define KXM_COMP_REP_UNLOADED_DATA_FACTORY_H

#include "mox_model/object/KxmSmartPtr.h"
#include "mox_utility/base/KxuRefCount.h"

namespace mox {

class KxmCompRep;
class KxmCompRepUnloadedData;

class KxmCompRepUnloadedDataFactory {
public:
    KxmCompRepUnloadedDataFactory() = default;
    explicit KxmCompRepUnloadedDataFactory(const KxuRefCountPtr<KxuRefCountPointeeBase>& pzAuxiliary)
        : m_pzAuxiliary(pzAuxiliary)
    {
    }
    KxmCompRepUnloadedDataFactory(const KxmCompRepUnloadedDataFactory&) = delete;
    KxmCompRepUnloadedDataFactory& operator=(const KxmCompRepUnloadedDataFactory&) = delete;
    virtual ~KxmCompRepUnloadedDataFactory();

    // A new data object, owned by the caller, that has saved the
    // representation's content.
    virtual KxmCompRepUnloadedData* CreateData(KxmSmartPtr<KxmCompRep> pzCompRep) = 0;

    // Handed by the concrete factories to the data they make.
    const KxuRefCountPtr<KxuRefCountPointeeBase>& GetAuxiliaryObject() const { return m_pzAuxiliary; }
    void SetAuxiliaryObject(const KxuRefCountPtr<KxuRefCountPointeeBase>& pzAuxiliary) { m_pzAuxiliary = pzAuxiliary; }

private:
    KxuRefCountPtr<KxuRefCountPointeeBase> m_pzAuxiliary;
};

} // namespace mox

#endif
