#include "mox_model/object/KxmRuntimeClass.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/object/KxmObjectBase.h"
#include "mox_model/object/KxmRuntimeClassList.h"
#include "mox_utility/base/KxuGuard.h"

#include <atomic>
#include <cstring>

namespace mox {

namespace {

// Debug traces of this system go nowhere; the call sites keep the texts.
void st_DebugTrace(const char* /*acFormat*/, ...) {}

int32_t st_NextClassId()
{
    static std::atomic<int32_t> s_iLastClassId(0);
    return ++s_iLastClassId;
}

// Wrapper classes never hand their id to another class.
bool st_IsReservedClassId(int32_t iClassId)
{
    static const char* const aacReserved[] = {"KxmAnnotationWrapper", "KxmElementWrapper", "KxmObjectWrapper"};
    for (const char* acName : aacReserved) {
        const KxmRuntimeClass* pClass = KxmRuntimeClassList::GetInstance()->FromName(acName);
        if (pClass != nullptr && pClass->GetClassId() == iClassId)
            return true;
    }
    return false;
}

} // namespace

KxmRuntimeClass::KxmRuntimeClass(const char* acClassName, int32_t iObjectSize, uint32_t uSchema,
                                 const char* acLibraryName, int32_t iLibraryVersion, SchemaFunc pfnGetSchema,
                                 CreateFunc pfnCreateObject, ClassFunc pfnGetBaseClass,
                                 ClassFunc pfnGetRootConcreteClass)
    : m_acClassName(acClassName), m_iObjectSize(iObjectSize), m_uSchema(uSchema),
      m_pfnCreateObject(pfnCreateObject), m_pfnGetBaseClass(pfnGetBaseClass),
      m_pfnGetRootConcreteClass(pfnGetRootConcreteClass), m_strLibraryName(acLibraryName ? acLibraryName : ""),
      m_iLibraryVersion(iLibraryVersion), m_pfnGetSchema(pfnGetSchema), m_iClassId(st_NextClassId())
{
}

KxmRuntimeClass::KxmRuntimeClass(const char* acClassName, int32_t iObjectSize, uint32_t uSchema,
                                 const char* acLibraryName, int32_t iLibraryVersion, SchemaFunc pfnGetSchema,
                                 CreateFunc pfnCreateObject, ClassFunc pfnGetBaseClass,
                                 ClassFunc pfnGetRootConcreteClass, int32_t iClassId)
    : m_acClassName(acClassName), m_iObjectSize(iObjectSize), m_uSchema(uSchema),
      m_pfnCreateObject(pfnCreateObject), m_pfnGetBaseClass(pfnGetBaseClass),
      m_pfnGetRootConcreteClass(pfnGetRootConcreteClass), m_strLibraryName(acLibraryName ? acLibraryName : ""),
      m_iLibraryVersion(iLibraryVersion), m_pfnGetSchema(pfnGetSchema),
      m_iClassId((iClassId == 0 || st_IsReservedClassId(iClassId)) ? st_NextClassId() : iClassId)
{
}

KxmRuntimeClass::~KxmRuntimeClass() = default;

KxmObjectBase* KxmRuntimeClass::CreateObject() const
{
    return KXU_GUARD("KxmRuntimeClass::CreateObject", [&]() -> KxmObjectBase* {
        if (m_pfnCreateObject == nullptr) {
            st_DebugTrace("Error: Trying to create object which is not DECLARE_DYNCREATE \nor DECLARE_SERIAL: %hs.\n",
                          m_acClassName);
            return nullptr;
        }
        try {
            return m_pfnCreateObject();
        } catch (...) {
            return nullptr;
        }
    });
}

bool KxmRuntimeClass::IsDerivedFrom(const KxmRuntimeClass* pBaseClass) const
{
    return KXU_GUARD("KxmRuntimeClass::IsDerivedFrom", [&] {
        if (pBaseClass == nullptr)
            return false;
        for (const KxmRuntimeClass* pClass = this; pClass != nullptr; pClass = pClass->GetBaseClass()) {
            if (pClass == pBaseClass)
                return true;
        }
        return false;
    });
}

const char* KxmRuntimeClass::GetSerializeClassName() const
{
    return KXU_GUARD("KxmRuntimeClass::GetSerializeClassName", [&] {
        const KxmRuntimeClass* pBase = GetBaseClass();
        if (pBase != nullptr && pBase->m_pSubstitute != nullptr)
            return pBase->GetSerializeClassName();
        return m_acClassName;
    });
}

KxmRuntimeClass* KxmRuntimeClass::GetFinalSubstitute()
{
    KxmRuntimeClass* pClass = this;
    // A cycle of substitutes would loop forever: stop after as many steps
    // as there are records.
    uint64_t nSteps = KxmRuntimeClassList::GetInstance()->GetCount() + 1;
    while (pClass->m_pSubstitute != nullptr && nSteps-- > 0)
        pClass = pClass->m_pSubstitute;
    return pClass;
}

KxmRuntimeClass* KxmRuntimeClass::GetRootConcreteClass() const
{
    KXU_ASSERT(m_pfnGetRootConcreteClass != NULL);
    KxmRuntimeClass* pzRuntimeClass = m_pfnGetRootConcreteClass();
    KXU_ASSERT(pzRuntimeClass != NULL);
    return pzRuntimeClass;
}

KxmRuntimeClass* KxmRuntimeClass::GetBaseClass() const
{
    return m_pfnGetBaseClass != nullptr ? m_pfnGetBaseClass() : nullptr;
}

uint32_t KxmRuntimeClass::GetSchemaFromLibInfoTable(const KxmLibInfoTable& zTable) const
{
    KXU_ASSERT(m_pfnGetSchema != NULL);
    return m_pfnGetSchema(zTable);
}

void KxmRuntimeClass::Store(KxmArchive& ar) const
{
    KXU_GUARD("KxmRuntimeClass::Store", [&] {
        const char* acName = GetSerializeClassName();
        uint32_t uSchema = SCHEMA_VERSIONABLE;
        if (!ar.IsSchemaLess()) {
            // The schema for the library versions the archive is written for;
            // an archive without head has no table, and then the class's own
            // library version stands for it.
            const KxmLibInfoTable& zArchiveTable = ar.GetLibInfoTable();
            if (zArchiveTable.find(m_strLibraryName) != zArchiveTable.end()) {
                uSchema = GetSchemaFromLibInfoTable(zArchiveTable);
            } else {
                const KxmLibInfoTable zOwnTable{{m_strLibraryName, m_iLibraryVersion}};
                uSchema = GetSchemaFromLibInfoTable(zOwnTable);
            }
        }
        const size_t nLength = std::strlen(acName);
        ar.WriteCompactUInt16(static_cast<uint16_t>(uSchema & 0xFFFFu));
        ar.WriteCompactUInt16(static_cast<uint16_t>(nLength & 0xFFFFu));
        ar.Write(acName, nLength);
    });
}

KxmRuntimeClass* KxmRuntimeClass::Load(KxmArchive& ar, uint32_t* puSchema)
{
    return KXU_GUARD("KxmRuntimeClass::Load", [&]() -> KxmRuntimeClass* {
        const uint16_t uSchema = ar.ReadCompactUInt16();
        if (puSchema != nullptr)
            *puSchema = uSchema;
        const uint16_t nLength = ar.ReadCompactUInt16();
        // Names are checked against the limit before any byte is read.
        if (nLength > 255)
            return nullptr;
        char acName[256];
        if (ar.Read(acName, nLength) < nLength)
            return nullptr;
        acName[nLength] = '\0';
        KxmRuntimeClass* pClass = KxmRuntimeClassList::GetInstance()->FromName(acName);
        if (pClass == nullptr) {
            st_DebugTrace("Warning: Cannot load %hs from archive.  Class not defined.\n", acName);
            return nullptr;
        }
        return pClass->GetFinalSubstitute();
    });
}

void KxmRuntimeClass::Dump() const
{
    if (std::strncmp(m_acClassName, "Kxm", 3) != 0)
        return;
    st_DebugTrace("ClassID=%d ClassName=%s", m_iClassId, m_acClassName);
    const KxmRuntimeClass* pFinal = const_cast<KxmRuntimeClass*>(this)->GetFinalSubstitute();
    if (pFinal != this)
        st_DebugTrace("  -->  %s", pFinal->m_acClassName);
}

KxmRuntimeClassRegistrar::KxmRuntimeClassRegistrar(KxmRuntimeClass::ClassFunc pfnGetClass)
{
    KxmRuntimeClassList::GetInstance()->Register(pfnGetClass());
}

} // namespace mox
