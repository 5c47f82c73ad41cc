/*
 * Turns one table of named properties into the exported getters, setters and removers. Each row of
 * Q3_PROPERTY_ROWS is expanded three times: to a row id, to an entry of s_azRow and to three
 * functions. These functions hand their row id and their own name to a template chosen by the
 * value type, which finds the element behind the owner, builds the key and calls the typed
 * property layer inside a guard. Element text rows read and write through
 * q3_GetElementTextProperty and q3_SetElementTextProperty instead. The table is constant, and no
 * other state is kept here.
 */
#include "vuq_element/qox3_interface/q3_ComponentProperty.h"

#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_element/qox3_interface/KelEnumPropertyType.h"
#include "vuq_element/qox3_interface/KelQox3PropertyUtil.h"
#include "vuq_element/qox3_interface/q3_GetElementProperty.h"
#include "vuq_element/qox3_interface/vuq_element_qox3_interface_impl.h"
#include "vuq_element/qox3_interface/vuq_element_qox3_property_impl.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstring>

using namespace mox;
using namespace vuq;

// The property table: owner word, name, key and value type of every row.
// It is the one place where these keys and types are defined; each row
// becomes its getter, setter and remover below.
#define Q3_PROPERTY_ROWS(X)                                                                                  \
    X(Component, NativeFileName, "$NFName", TEXT)                                                            \
    X(Component, NativeFileSize, "$NFSize", INT64)                                                           \
    X(Component, TargetFileName, "$TFName", TEXT)                                                            \
    X(Component, Description, "$Description", TEXT)                                                         \
    X(Component, Name, "$Name", TEXT)                                                                        \
    X(Component, ConfigName, "$ConfigName", TEXT)                                                            \
    X(Component, PartComment, "$PartComment", TEXT)                                                          \
    X(Component, PartDefinition, "$PartDefinition", TEXT)                                                    \
    X(Component, PartName, "$PartName", TEXT)                                                                \
    X(Component, PartNumber, "$PartNumber", TEXT)                                                            \
    X(Component, PartVersion, "$PartVersion", TEXT)                                                          \
    X(Component, PartRevision, "$PartRevision", TEXT)                                                        \
    X(Component, PartSource, "$PartSource", TEXT)                                                            \
    X(Component, PartLayer, "$PartLayer", TEXT)                                                              \
    X(Component, ChangeHistory, "$ChangeHistory", TEXT)                                                      \
    X(Component, Material, "$Material", TEXT)                                                                \
    X(Component, BinName, "$BinName", TEXT)                                                                  \
    X(Component, NativeCADSystem, "$NativeCADSystem", TEXT)                                                  \
    X(Component, NativeExecutedCADSystem, "$NativeExecutedCADSystem", TEXT)                                  \
    X(Component, PermanentId, "$PermanentId", TEXT)                                                          \
    X(Component, OrgCadInternalRevision, "$OrgCadInternalRevision", TEXT)                                    \
    X(Component, NativeFileCreatedTime, "$NFCreatedTime", TIME)                                              \
    X(Component, NativeFileLastWriteTime, "$NFLastWriteTime", TIME)                                          \
    X(Model, NativeFileName, "$NFName", TEXT)                                                                \
    X(Model, NativeFileSize, "$NFSize", INT64)                                                               \
    X(Model, TargetFileName, "$TFName", TEXT)                                                                \
    X(Model, Description, "$Description", TEXT)                                                             \
    X(Model, NativeFileCreatedTime, "$NFCreatedTime", TIME)                                                  \
    X(Model, NativeFileLastWriteTime, "$NFLastWriteTime", TIME)                                              \
    X(OccTree, LengthUnit, "$LengthUnit", DOUBLE)                                                            \
    X(OccTree, Color, "$Color", COLOR)                                                                       \
    X(OccInst, Name, "$Name", TEXT)                                                                          \
    X(OccInst, Identification, "$Id", TEXT)                                                                  \
    X(OccInst, Display, "$Display", INT32)                                                                   \
    X(OccInst, ChildSeqId, "$OccInstChildSeqId", INT32)                                                      \
    X(OccInst, Color, "$Color", COLOR)                                                                       \
    X(OccInst, Suppress, "$Suppress", INT32)                                                                 \
    X(OccInst, Description, "$Description", TEXT)                                                            \
    X(OccInst, Transform, "$Xform", XFORM)                                                                   \
    X(Occurrence, OrgCadElementId, "$OrgCadElemId", TEXT)                                                    \
    X(Element, OrgCadOwnerId, "$orgCadOwnerId", ELEMENT_TEXT)

// The handle type of each owner word.
#define Q3_OWNER_TYPE_Component KxmComponent
// The accessors paste the owner word onto Q3_OWNER_TYPE_ to get their parameter type, so a new
// owner word in the table needs a line here as well. This is the one owner type that selects the
// second constructor of st_OwnerElement.
#define Q3_OWNER_TYPE_Model KxmModelSession
#define Q3_OWNER_TYPE_OccTree KxmOccTree
#define Q3_OWNER_TYPE_OccInst KxmOccInst
#define Q3_OWNER_TYPE_Occurrence KxmOccurrence
#define Q3_OWNER_TYPE_Element KxmElement

namespace {

// One number per row, named after owner and name: the first row gives
// ST_ROW_Component_NativeFileName with the value 0. Two rows with the same owner and name would
// clash here and stop the build.
enum st_RowId : int {
#define Q3_ROW_ID(owner, name, key, kind) ST_ROW_##owner##_##name,
    // Each expansion ends in a comma, so ST_ROW_COUNT can follow directly; standing last, it
    // equals the number of rows.
    Q3_PROPERTY_ROWS(Q3_ROW_ID)
#undef Q3_ROW_ID
        ST_ROW_COUNT
};

// What the shared templates need to know of a row at run time. The value type is not kept, because
// the row's kind has already picked the template when the macros were expanded.
struct st_Row {
    // A key need not be unique in the table: $Name, for instance, stands in a Component row and in
    // an OccInst row, and the owner passed in decides whose value is meant.
    const char* acKey;
    // Component rows write only to ordinary components.
    bool bComponentOwner;
};

// Built from the same rows as st_RowId, so the entry at index ST_ROW_OccInst_Color is that row's,
// whatever is inserted before it. The flag comes from comparing the owner word with "Component".
// As std::strcmp is no constant expression, the table may be filled only during start-up, and
// static initialisers elsewhere must not rely on it.
const st_Row s_azRow[ST_ROW_COUNT] = {
#define Q3_ROW_DATA(owner, name, key, kind) {key, std::strcmp(#owner, "Component") == 0},
    Q3_PROPERTY_ROWS(Q3_ROW_DATA)
#undef Q3_ROW_DATA
};

// The index is not checked; the ids passed in come from the row macros and so lie below
// ST_ROW_COUNT.
KxmPropertyKey st_Key(st_RowId eRow)
{
    return KxmPropertyKey(s_azRow[eRow].acKey);
}

// The element that holds an owner's values, for the time of one call. An
// element handle is passed on as it is, to be checked by the typed layer;
// the model's values live on its own component, held while the call runs.
struct st_OwnerElement {
    // Taken for every owner type but the model session, whose pointer matches the other
    // constructor exactly. pzHold stays empty here, so the caller must keep the element alive
    // during the call.
    explicit st_OwnerElement(const void* pzOwner) : pElem(q3_SameAddressAs<KxmElement>(pzOwner)) {}
    explicit st_OwnerElement(KxmModelSession* pzModel)
    {
        Q3_REQUIRE_MODEL(pzModel);
        // The component is first stored in pzHold and only then taken as a raw pointer, so that a
        // reference exists for as long as pElem is in use.
        pzHold = pzModel->GetPropertyOwner();
        pElem = pzHold.Get();
    }
    KxmSmartPtr<KxmElement> pzHold;
    // Must not be used after this struct is gone, as pzHold may be what keeps the element alive.
    KxmElement* pElem = nullptr;
};

// The pre-write check of the component setters.
bool st_IsNormalComponent(KxmElement* pzElem)
{
    const KxmComponent* pComponent = MogDynamicCastImpl<KxmComponent>(pzElem);
    // An object that is no component makes the check false; it is not an error at this point.
    if (pComponent == nullptr)
        return false;
    const int32_t eType = pComponent->GetType();
    // The list names what is let through, so a component type added later makes the check false
    // until it is entered here.
    return eType == KEL_COMPONENT_TYPE_GENERAL || eType == KEL_COMPONENT_TYPE_ASSEMBLY ||
           eType == KEL_COMPONENT_TYPE_PART || eType == KEL_COMPONENT_TYPE_USER;
}

// Gives the check the signature that st_SetTextProperty calls. The type, the key and the text are
// left unnamed because the element alone decides.
bool st_IsNormalComponentForText(KxmElement* pzElem, KelEnumPropertyType, const KxmPropertyKey&, const char*)
{
    return st_IsNormalComponent(pzElem);
}

// The same check for 64-bit values; the last parameter differs in type, so the text version cannot
// be used. The file sizes and the time stamps of components both come through here.
bool st_IsNormalComponentForInteger64(KxmElement* pzElem, KelEnumPropertyType, const KxmPropertyKey&, int64_t)
{
    return st_IsNormalComponent(pzElem);
}

// ---- The accessor families, by value type ----

template <class Owner>
int st_GetText(st_RowId eRow, const char* acName, Owner* pzOwner, int nBuffer, int* pnLength, char* acBuffer)
{
    // The templates below share this shape. The guard carries the name of the exported function,
    // so a failure is reported under the name the caller used, and the owner is resolved inside
    // the guard so that a throw there also ends as Q3_RC_INTERNAL.
    return KXU_GUARD_RC(acName, Q3_RC_INTERNAL, [&] {
        const st_OwnerElement zOwner(pzOwner);
        // Buffer size, length output and buffer are passed on untouched, so what happens with a
        // null or short buffer is settled by st_GetTextProperty.
        return st_GetTextProperty(zOwner.pElem, st_Key(eRow), nBuffer, pnLength, acBuffer);
    });
}

template <class Owner>
int st_SetText(st_RowId eRow, const char* acName, Owner* pzOwner, const char* pcText)
{
    return KXU_GUARD_RC(acName, Q3_RC_INTERNAL, [&] {
        const st_OwnerElement zOwner(pzOwner);
        // The flag of the row decides whether a check goes along: q3_SetComponentName passes
        // st_IsNormalComponentForText, q3_SetOccInstName passes null. Model rows pass null too,
        // although the model's values lie on a component.
        return st_SetTextProperty(zOwner.pElem, KelEnumPropertyType(KEL_PROPTYPE_TEXT), st_Key(eRow), pcText,
                                  s_azRow[eRow].bComponentOwner ? st_IsNormalComponentForText : nullptr);
    });
}

// Reads the file sizes. The time stamps are 64-bit values as well but are read by st_GetTimeStamp.
template <class Owner>
int st_GetInteger64(st_RowId eRow, const char* acName, Owner* pzOwner, int64_t* piValue)
{
    return KXU_GUARD_RC(acName, Q3_RC_INTERNAL, [&] {
        const st_OwnerElement zOwner(pzOwner);
        return st_GetInteger64Property(zOwner.pElem, st_Key(eRow), piValue);
    });
}

// Writes both the INT64 and the TIME rows, so a time stamp is stored with the type
// KEL_PROPTYPE_INTEGER_64 like a plain number, and one of a component gets the same check as a
// file size.
template <class Owner>
int st_SetInteger64(st_RowId eRow, const char* acName, Owner* pzOwner, int64_t iValue)
{
    return KXU_GUARD_RC(acName, Q3_RC_INTERNAL, [&] {
        const st_OwnerElement zOwner(pzOwner);
        return st_SetInteger64Property(zOwner.pElem, KelEnumPropertyType(KEL_PROPTYPE_INTEGER_64), st_Key(eRow),
                                       iValue, s_azRow[eRow].bComponentOwner ? st_IsNormalComponentForInteger64
                                                                             : nullptr);
    });
}

// A time stamp as stored; a null output only tests for presence.
int st_GetTime(KxmElement* pzElem, const KxmPropertyKey& key, int64_t* piTime)
{
    // This function has a guard of its own, so a failure in it reaches st_GetTimeStamp as the code
    // Q3_RC_INTERNAL and not as an exception.
    return KXU_GUARD_RC("st_GetTime", Q3_RC_INTERNAL, [&] {
        KxmElement* pElem = Q3_REQUIRE(pzElem, KxmElement);
        // Reading into a local first leaves the caller's value as it was when the property is
        // absent.
        int64_t iTime = 0;
        if (!pElem->GetInteger64Property(key, &iTime))
            return Q3_RC_ABSENT;
        if (piTime != nullptr)
            *piTime = iTime;
        return Q3_RC_OK;
    });
}

template <class Owner>
int st_GetTimeStamp(st_RowId eRow, const char* acName, Owner* pzOwner, int64_t* piTime)
{
    return KXU_GUARD_RC(acName, Q3_RC_INTERNAL, [&] {
        const st_OwnerElement zOwner(pzOwner);
        const int iRc = st_GetTime(zOwner.pElem, st_Key(eRow), piTime);
        // The failure is raised again so that the guard of this function sees it too, under the
        // name of the exported getter. Q3_RC_ABSENT is an ordinary answer and goes straight back.
        if (iRc == Q3_RC_INTERNAL)
            KXU_THROW("st_GetTime");
        return iRc;
    });
}

// Reads the INT32 rows, which all belong to OccInst: Display, ChildSeqId and Suppress.
template <class Owner>
int st_GetInteger(st_RowId eRow, const char* acName, Owner* pzOwner, int* piValue)
{
    return KXU_GUARD_RC(acName, Q3_RC_INTERNAL, [&] {
        const st_OwnerElement zOwner(pzOwner);
        return st_GetIntegerProperty(zOwner.pElem, st_Key(eRow), piValue);
    });
}

// Passes no component check, and neither do the setters for floating point, colour and
// transformation below. Component rows hold only text, 64-bit and time values; one of another kind
// would need the check of st_SetText added to its setter.
template <class Owner>
int st_SetInteger(st_RowId eRow, const char* acName, Owner* pzOwner, int iValue)
{
    return KXU_GUARD_RC(acName, Q3_RC_INTERNAL, [&] {
        const st_OwnerElement zOwner(pzOwner);
        return st_SetIntegerProperty(zOwner.pElem, KelEnumPropertyType(KEL_PROPTYPE_INTEGER), st_Key(eRow), iValue);
    });
}

// Serves the LengthUnit row. The output pointer goes on as given, and the typed layer's result
// code comes back unchanged.
template <class Owner>
int st_GetFloatingPoint(st_RowId eRow, const char* acName, Owner* pzOwner, double* pdValue)
{
    return KXU_GUARD_RC(acName, Q3_RC_INTERNAL, [&] {
        const st_OwnerElement zOwner(pzOwner);
        return st_GetFloatingPointProperty(zOwner.pElem, st_Key(eRow), pdValue);
    });
}

// Sets no range on the value: zero or a negative number is handed on like any other.
template <class Owner>
int st_SetFloatingPoint(st_RowId eRow, const char* acName, Owner* pzOwner, double dValue)
{
    return KXU_GUARD_RC(acName, Q3_RC_INTERNAL, [&] {
        const st_OwnerElement zOwner(pzOwner);
        return st_SetFloatingPointProperty(zOwner.pElem, KelEnumPropertyType(KEL_PROPTYPE_FLOATING_POINT),
                                           st_Key(eRow), dValue);
    });
}

// Serves OccTree and OccInst, which use the same key. Unlike st_GetTransform it puts no default in
// place of a missing value; the caller gets the code of st_GetMaterialColorProperty.
template <class Owner>
int st_GetColor(st_RowId eRow, const char* acName, Owner* pzOwner, AX_MATERIAL_COLOR* pzColor)
{
    return KXU_GUARD_RC(acName, Q3_RC_INTERNAL, [&] {
        const st_OwnerElement zOwner(pzOwner);
        return st_GetMaterialColorProperty(zOwner.pElem, st_Key(eRow), pzColor);
    });
}

// The colour stays a pointer all the way down, so a null one is left for
// st_SetMaterialColorProperty to answer.
template <class Owner>
int st_SetColor(st_RowId eRow, const char* acName, Owner* pzOwner, const AX_MATERIAL_COLOR* pzColor)
{
    return KXU_GUARD_RC(acName, Q3_RC_INTERNAL, [&] {
        const st_OwnerElement zOwner(pzOwner);
        return st_SetMaterialColorProperty(zOwner.pElem, KelEnumPropertyType(KEL_PROPTYPE_COLOR), st_Key(eRow),
                                           pzColor);
    });
}

// Never -1: an instance without a transformation stands where it is.
template <class Owner>
int st_GetTransform(st_RowId eRow, const char* acName, Owner* pzOwner, double* adTransform)
{
    return KXU_GUARD_RC(acName, Q3_RC_INTERNAL, [&] {
        const st_OwnerElement zOwner(pzOwner);
        double adRead[16];
        if (st_GetTransformationProperty(zOwner.pElem, st_Key(eRow), adRead) == Q3_RC_ABSENT) {
            // Fills in the 4 by 4 identity: i % 5 is 0 for 0, 5, 10 and 15, the diagonal, which
            // get 1.0, and the other twelve get 0.0. The identity is the same by rows and by
            // columns, so this holds for either order of storage.
            for (int i = 0; i < 16; ++i)
                adRead[i] = i % 5 == 0 ? 1.0 : 0.0;
        }
        // A null output is allowed, and the call then copies nothing. Otherwise the caller's array
        // must have room for all 16 doubles, since sizeof(adRead) covers the whole local array.
        if (adTransform != nullptr)
            std::memcpy(adTransform, adRead, sizeof(adRead));
        return Q3_RC_OK;
    });
}

// An identity matrix is handed on to be stored like any other. To go back to having no stored
// value, the remover is used, after which st_GetTransform gives the identity again.
template <class Owner>
int st_SetTransform(st_RowId eRow, const char* acName, Owner* pzOwner, const double* adTransform)
{
    return KXU_GUARD_RC(acName, Q3_RC_INTERNAL, [&] {
        const st_OwnerElement zOwner(pzOwner);
        return st_SetTransformationProperty(zOwner.pElem, KelEnumPropertyType(KEL_PROPTYPE_TRANSFORMATION),
                                            st_Key(eRow), adTransform);
    });
}

// One template serves every kind of value, as a removal needs only the element and the key. It
// does not look at bComponentOwner, so st_IsNormalComponent is not asked before a component's
// property is removed.
template <class Owner>
int st_Remove(st_RowId eRow, const char* acName, Owner* pzOwner)
{
    return KXU_GUARD_RC(acName, Q3_RC_INTERNAL, [&] {
        const st_OwnerElement zOwner(pzOwner);
        return KelQox3PropertyUtil::RemoveProperty(zOwner.pElem, st_Key(eRow));
    });
}

} // namespace

// ---- One getter, setter and remover per row ----

#define Q3_ACCESSORS_TEXT(owner, name, row)                                                                  \
    int q3_Get##owner##name(Q3_OWNER_TYPE_##owner* pzOwner, int nBuffer, int* pnLength, char* acBuffer)      \
    {                                                                                                        \
        return st_GetText(row, "q3_Get" #owner #name, pzOwner, nBuffer, pnLength, acBuffer);                 \
    }                                                                                                        \
    int q3_Set##owner##name(Q3_OWNER_TYPE_##owner* pzOwner, const char* pcText)                              \
    {                                                                                                        \
        return st_SetText(row, "q3_Set" #owner #name, pzOwner, pcText);                                      \
    }

// The kind word of a table row picks one of these macros by name. For the row Component,
// NativeFileSize this one defines q3_GetComponentNativeFileSize and q3_SetComponentNativeFileSize;
// the row id they pass on leads to the key $NFSize.
#define Q3_ACCESSORS_INT64(owner, name, row)                                                                 \
    int q3_Get##owner##name(Q3_OWNER_TYPE_##owner* pzOwner, int64_t* piValue)                                \
    {                                                                                                        \
        return st_GetInteger64(row, "q3_Get" #owner #name, pzOwner, piValue);                                \
    }                                                                                                        \
    int q3_Set##owner##name(Q3_OWNER_TYPE_##owner* pzOwner, int64_t iValue)                                  \
    {                                                                                                        \
        return st_SetInteger64(row, "q3_Set" #owner #name, pzOwner, iValue);                                 \
    }

// Differs from the INT64 pair in the getter only, where a null piTime is allowed as a test for
// presence.
#define Q3_ACCESSORS_TIME(owner, name, row)                                                                  \
    int q3_Get##owner##name(Q3_OWNER_TYPE_##owner* pzOwner, int64_t* piTime)                                 \
    {                                                                                                        \
        return st_GetTimeStamp(row, "q3_Get" #owner #name, pzOwner, piTime);                                 \
    }                                                                                                        \
    int q3_Set##owner##name(Q3_OWNER_TYPE_##owner* pzOwner, int64_t iTime)                                   \
    {                                                                                                        \
        return st_SetInteger64(row, "q3_Set" #owner #name, pzOwner, iTime);                                  \
    }

// The end of the macro name must match the kind word in the table letter for letter, because
// Q3_ACCESSORS pastes it on. A new kind of value needs such a macro and a pair of templates to
// call.
#define Q3_ACCESSORS_INT32(owner, name, row)                                                                 \
    int q3_Get##owner##name(Q3_OWNER_TYPE_##owner* pzOwner, int* piValue)                                    \
    {                                                                                                        \
        return st_GetInteger(row, "q3_Get" #owner #name, pzOwner, piValue);                                  \
    }                                                                                                        \
    int q3_Set##owner##name(Q3_OWNER_TYPE_##owner* pzOwner, int iValue)                                      \
    {                                                                                                        \
        return st_SetInteger(row, "q3_Set" #owner #name, pzOwner, iValue);                                   \
    }

// The strings next to each other, "q3_Get" and the two words made into text, are joined by the
// compiler into one literal, so the name given to the guard matches that of the function.
#define Q3_ACCESSORS_DOUBLE(owner, name, row)                                                                \
    int q3_Get##owner##name(Q3_OWNER_TYPE_##owner* pzOwner, double* pdValue)                                 \
    {                                                                                                        \
        return st_GetFloatingPoint(row, "q3_Get" #owner #name, pzOwner, pdValue);                            \
    }                                                                                                        \
    int q3_Set##owner##name(Q3_OWNER_TYPE_##owner* pzOwner, double dValue)                                   \
    {                                                                                                        \
        return st_SetFloatingPoint(row, "q3_Set" #owner #name, pzOwner, dValue);                             \
    }

// Both functions take the colour by pointer, and const marks the one that is only read.
#define Q3_ACCESSORS_COLOR(owner, name, row)                                                                 \
    int q3_Get##owner##name(Q3_OWNER_TYPE_##owner* pzOwner, AX_MATERIAL_COLOR* pzColor)                      \
    {                                                                                                        \
        return st_GetColor(row, "q3_Get" #owner #name, pzOwner, pzColor);                                    \
    }                                                                                                        \
    int q3_Set##owner##name(Q3_OWNER_TYPE_##owner* pzOwner, const AX_MATERIAL_COLOR* pzColor)                \
    {                                                                                                        \
        return st_SetColor(row, "q3_Set" #owner #name, pzOwner, pzColor);                                    \
    }

// The 16 in the parameters is a note to the reader: in C++ such a parameter is a plain pointer, so
// the compiler does not check the length, and null can be passed to the getter.
#define Q3_ACCESSORS_XFORM(owner, name, row)                                                                 \
    int q3_Get##owner##name(Q3_OWNER_TYPE_##owner* pzOwner, double adTransform[16])                          \
    {                                                                                                        \
        return st_GetTransform(row, "q3_Get" #owner #name, pzOwner, adTransform);                            \
    }                                                                                                        \
    int q3_Set##owner##name(Q3_OWNER_TYPE_##owner* pzOwner, const double adTransform[16])                    \
    {                                                                                                        \
        return st_SetTransform(row, "q3_Set" #owner #name, pzOwner, adTransform);                            \
    }

// Any element: the text comes as a new copy, as q3_GetElementTextProperty gives it.
#define Q3_ACCESSORS_ELEMENT_TEXT(owner, name, row)                                                          \
    int q3_Get##owner##name(Q3_OWNER_TYPE_##owner* pzOwner, char** ppcText)                                  \
    {                                                                                                        \
        return KXU_GUARD_RC("q3_Get" #owner #name, Q3_RC_INTERNAL, [&] {                                     \
            const int iRc = q3_GetElementTextProperty(pzOwner, s_azRow[row].acKey, ppcText);                 \
            if (iRc == Q3_RC_INTERNAL)                                                                       \
                KXU_THROW("q3_GetElementTextProperty");                                                      \
            return iRc;                                                                                      \
        });                                                                                                  \
    }                                                                                                        \
    int q3_Set##owner##name(Q3_OWNER_TYPE_##owner* pzOwner, const char* pcText)                              \
    {                                                                                                        \
        return KXU_GUARD_RC("q3_Set" #owner #name, Q3_RC_INTERNAL, [&] {                                     \
            const int iRc = q3_SetElementTextProperty(pzOwner, KEL_PROPTYPE_TEXT, s_azRow[row].acKey, pcText); \
            if (iRc == Q3_RC_INTERNAL)                                                                       \
                KXU_THROW("q3_SetElementTextProperty");                                                      \
            return iRc;                                                                                      \
        });                                                                                                  \
    }

// Joins a row's getter and setter with its remover. The row id is pasted together here and handed
// down, so the three functions use the same key; the key parameter itself is not used, as the
// string comes from s_azRow. The owner and name words are macro-expanded on their way to the inner
// macro, so none of them may be the name of a macro.
#define Q3_ACCESSORS(owner, name, key, kind)                                                                 \
    Q3_ACCESSORS_##kind(owner, name, ST_ROW_##owner##_##name) int q3_Remove##owner##name(                    \
        Q3_OWNER_TYPE_##owner* pzOwner)                                                                      \
    {                                                                                                        \
        return st_Remove(ST_ROW_##owner##_##name, "q3_Remove" #owner #name, pzOwner);                        \
    }

// Defines the exported functions, three per row in table order. The Element row gets its remover
// from st_Remove like the others, although its getter and setter go another way.
Q3_PROPERTY_ROWS(Q3_ACCESSORS)
