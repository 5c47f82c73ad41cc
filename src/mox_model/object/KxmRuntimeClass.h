// Static class records: name, schema, factory and base link of every class
// of the object model, registered once per process in KxmRuntimeClassList.
#ifndef KXM_RUNTIME_CLASS_H
#define KXM_RUNTIME_CLASS_H

#include "mox_model/archive/KxmVersion.h"
#include "mox_model/scope/KxmLinkedList.h"

#include <cstdint>
#include <string>

namespace mox {

class KxmArchive;
class KxmObjectBase;

class KxmRuntimeClass : public KxmLinkedListNode<0> {
public:
    using CreateFunc = KxmObjectBase* (*)();
    using ClassFunc = KxmRuntimeClass* (*)();
    using SchemaFunc = uint32_t (*)(const KxmLibInfoTable&);

    // Bit 31 of a schema: versionable; 0xFFFF marks a class that cannot be written.
    enum : uint32_t { SCHEMA_VERSIONABLE = 0x80000000u, SCHEMA_NOT_WRITABLE = 0xFFFFu };

    // The class id is the next value of the process-wide counter.
    KxmRuntimeClass(const char* acClassName, int32_t iObjectSize, uint32_t uSchema, const char* acLibraryName,
                    int32_t iLibraryVersion, SchemaFunc pfnGetSchema, CreateFunc pfnCreateObject,
                    ClassFunc pfnGetBaseClass, ClassFunc pfnGetRootConcreteClass);
    // Keeps iClassId, so that the class takes the place of the class with that
    // id in a runtime class table; 0 and the ids of the wrapper classes draw a
    // new id instead.
    KxmRuntimeClass(const char* acClassName, int32_t iObjectSize, uint32_t uSchema, const char* acLibraryName,
                    int32_t iLibraryVersion, SchemaFunc pfnGetSchema, CreateFunc pfnCreateObject,
                    ClassFunc pfnGetBaseClass, ClassFunc pfnGetRootConcreteClass, int32_t iClassId);
    // Leaves the list when still in it (the node's destructor).
    ~KxmRuntimeClass() override;

    // Null for abstract classes and when the factory throws.
    KxmObjectBase* CreateObject() const;
    bool IsDerivedFrom(const KxmRuntimeClass* pBaseClass) const;
    // A substitute is written under the name of the class it replaces.
    const char* GetSerializeClassName() const;
    KxmRuntimeClass* GetFinalSubstitute();
    KxmRuntimeClass* GetRootConcreteClass() const;

    // Class tag of the archive: schema and name.
    void Store(KxmArchive& ar) const;
    // Null for an unknown name, a name longer than 255 bytes or a short read.
    static KxmRuntimeClass* Load(KxmArchive& ar, uint32_t* puSchema);

    void Dump() const;

    const char* GetClassName() const { return m_acClassName; }
    int32_t GetObjectSize() const { return m_iObjectSize; }
    uint32_t GetSchema() const { return m_uSchema; }
    const std::string& GetLibraryName() const { return m_strLibraryName; }
    int32_t GetLibraryVersion() const { return m_iLibraryVersion; }
    uint32_t GetSchemaFromLibInfoTable(const KxmLibInfoTable& zTable) const;
    KxmRuntimeClass* GetBaseClass() const;
    int32_t GetClassId() const { return m_iClassId; }
    bool IsAbstract() const { return m_pfnCreateObject == nullptr; }
    KxmRuntimeClass* GetSubstitute() const { return m_pSubstitute; }
    // No class of the object model sets one; creation and Load follow it.
    void SetSubstituteForMoxInternalUse(KxmRuntimeClass* pSubstitute) { m_pSubstitute = pSubstitute; }

private:
    const char* m_acClassName;
    int32_t m_iObjectSize;
    uint32_t m_uSchema;
    CreateFunc m_pfnCreateObject;
    ClassFunc m_pfnGetBaseClass;
    ClassFunc m_pfnGetRootConcreteClass;
    std::string m_strLibraryName;
    int32_t m_iLibraryVersion;
    SchemaFunc m_pfnGetSchema;
    KxmRuntimeClass* m_pSubstitute = nullptr;
    int32_t m_iClassId;
};

// Calls the record getter once during static initialisation and registers
// the record; a record already registered stays once.
struct KxmRuntimeClassRegistrar {
    explicit KxmRuntimeClassRegistrar(KxmRuntimeClass::ClassFunc pfnGetClass);
};

} // namespace mox

// In the class body (leaves the access at public):
#define KXM_DECLARE_RUNTIME_CLASS(cls)                                                                         \
public:                                                                                                        \
    static ::mox::KxmRuntimeClass* GetThisClass();                                                             \
    ::mox::KxmRuntimeClass* GetRuntimeClass() const override;

// The same for a class that objects can be created of (default constructor).
#define KXM_DECLARE_DYNCREATE(cls)                                                                             \
    KXM_DECLARE_RUNTIME_CLASS(cls)                                                                             \
    static ::mox::KxmObjectBase* CreateThisObject();

#define KXM_RUNTIME_CLASS(cls) (cls::GetThisClass())

// The record is a function-local static: one instance however many images
// (static kernel, shared libraries) run the registration.
#define KXM_IMPLEMENT_RUNTIME_CLASS_EX(cls, basecls, schema, lib, libver, pfnschema, pfncreate)                \
    ::mox::KxmRuntimeClass* cls::GetThisClass()                                                                \
    {                                                                                                          \
        static ::mox::KxmRuntimeClass s_zClass(#cls, static_cast<int32_t>(sizeof(cls)), (schema), (lib),      \
                                               (libver), (pfnschema), (pfncreate), &basecls::GetThisClass,     \
                                               &cls::GetThisClass);                                            \
        return &s_zClass;                                                                                      \
    }                                                                                                          \
    ::mox::KxmRuntimeClass* cls::GetRuntimeClass() const { return cls::GetThisClass(); }                       \
    static const ::mox::KxmRuntimeClassRegistrar s_zRuntimeClassRegistrar_##cls(&cls::GetThisClass);

// Object-model ("MOX") classes: abstract and creatable forms.
#define KXM_IMPLEMENT_RUNTIME_CLASS(cls, basecls)                                                              \
    KXM_IMPLEMENT_RUNTIME_CLASS_EX(cls, basecls, ::mox::MogGetCurrentSchema(), ::mox::MogGetLibraryName(),     \
                                   ::mox::MogGetLibraryVersion(), &::mox::MogGetSchemaFromLibInfoTable, nullptr)

#define KXM_IMPLEMENT_DYNCREATE(cls, basecls)                                                                  \
    ::mox::KxmObjectBase* cls::CreateThisObject() { return new cls; }                                          \
    KXM_IMPLEMENT_RUNTIME_CLASS_EX(cls, basecls, ::mox::MogGetCurrentSchema(), ::mox::MogGetLibraryName(),     \
                                   ::mox::MogGetLibraryVersion(), &::mox::MogGetSchemaFromLibInfoTable,        \
                                   &cls::CreateThisObject)

#endif
