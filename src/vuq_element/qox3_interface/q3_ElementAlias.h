// Element aliases, alias paths and element references of the format-3
// element interface. An alias names an element within its owner's scope by
// an index (0 names none); an alias path names one from a root element by
// the decimal indices of each level ("5/2"); an element reference lets one
// owner refer to an alias of another. The conventions are those of
// q3_GetModel.h. Path texts handed out are ax_calloc copies that the caller
// frees with ax_free.
#ifndef Q3_ELEMENT_ALIAS_H
#define Q3_ELEMENT_ALIAS_H

#include <cstdint>

namespace mox {
class KxmElement;
class KxmElementAlias;
class KxmElementOwner;
class KxmImportedElementBase;
class KxmOccurrence;
} // namespace mox

// The element's alias, made (with the aliases of the owners above) when it
// has none.
int q3_PrepareElementAlias(mox::KxmElement* pzThis, mox::KxmElementAlias** ppzTarget);
// The same after checking that the element belongs to the owner; 0 also
// when no alias results.
int q3_PrepareElementAliasFor(mox::KxmElementOwner* pzOwner, mox::KxmElement* pzElement,
                              mox::KxmElementAlias** ppzAlias);
// The element's alias, made with the index (above 0, free in the scope)
// when it has none; an alias of another index is refused. ppzAlias may be null.
int q3_PrepareElementAliasWithSpecifiedIndex(mox::KxmElement* pzElement, int64_t iIndex,
                                             mox::KxmElementAlias** ppzAlias);
// The alias the element has; never makes one.
int q3_GetElementIndividualAlias(mox::KxmElement* pzThis, mox::KxmElementAlias** ppzTarget);
int q3_GetElementAliasOwner(mox::KxmElementAlias* pzThis, mox::KxmElementOwner** ppzTarget);
int q3_GetElementAliasIndex(mox::KxmElementAlias* pzAlias, int64_t* piIndex);
// The root element and a copy of the path text, each only when asked for.
int q3_GetElementAliasPath(mox::KxmElementAlias* pzAlias, mox::KxmElement** ppzRootElement, char** ppcPath);
// The element the alias stands for, when it has one (count 0 or 1).
int q3_ResolveElementAlias(mox::KxmElementAlias* pzAlias, int* pnElement, mox::KxmElement*** papzElement);
// The alias the path names, or null (0 either way); *pbLoaded (when given)
// is 0 when the search stopped in an owner whose content is unloaded.
int q3_FindElementAliasFromAliasPath(mox::KxmElement* pzAliasRootElement, const char* pcAliasIndexPath,
                                     mox::KxmElementAlias** ppzAlias, int* pbLoaded);
// A new reference in the owner's scope to an alias of another scope:
// through the occurrence (an assembly element) when one is given.
int q3_CreateElementReference(mox::KxmElementOwner* pzOwner, mox::KxmOccurrence* pzOcc, mox::KxmElementAlias* pzAlias,
                              mox::KxmImportedElementBase** ppzReference);
int q3_CreateElementReferenceFromAliasPath(mox::KxmElementOwner* pzOwner, mox::KxmOccurrence* pzOcc,
                                           mox::KxmElement* pzAliasRootElement, const char* pcAliasIndexPath,
                                           mox::KxmImportedElementBase** ppzReference);
int q3_GetElementReferenceAlias(mox::KxmImportedElementBase* pzThis, mox::KxmElementAlias** ppzTarget);
int q3_GetElementReferenceAliasPath(mox::KxmImportedElementBase* pzThis, mox::KxmElement** ppzRootElement,
                                    char** ppcPath);
// -1 for a plain imported element, which refers through no occurrence.
int q3_GetElementReferenceOccurrence(mox::KxmImportedElementBase* pzThis, mox::KxmOccurrence** ppzTarget);
int q3_GetElementReferenceOwner(mox::KxmImportedElementBase* pzThis, mox::KxmElementOwner** ppzTarget);

#endif
