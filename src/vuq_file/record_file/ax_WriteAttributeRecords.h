// The product structure and the attributes of a neutral record file: the
// 102 group (bodies, assemblies and assembly instances, numbered 1 to N so
// that every record refers only to earlier ones), the attribute groups 103
// (model and assemblies) and 1000 (model of a version-1 file, or one body),
// and their records.
//
// Every record is built whole and written with one checked write; a record
// that cannot be written makes its group fail, so a group never holds
// fewer records than its head announces.
#ifndef AX_WRITE_ATTRIBUTE_RECORDS_H
#define AX_WRITE_ATTRIBUTE_RECORDS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <cstdio>
#include <set>
#include <vector>

// Result codes of the attribute writers beyond those of the writers' table.
enum : int {
    // A data item or property of the attribute holds a line break: it
    // cannot be one line of the record, and the record is refused.
    AX_ATTR_RC_LINE_BREAK = 4,
    // The attribute's type fixes how many leading text lines a reader takes
    // as data items; a record whose data items and properties would be split
    // elsewhere (more data items than that, or fewer with properties behind
    // them) is refused.
    AX_ATTR_RC_DATA_COUNT = 5,
    // The write failed ("file writing error").
    AX_ATTR_RC_WRITE = 41,
};

// The 102 group. The body, assembly and instance counts go out when asked
// for. Bodies, assemblies and instances keep the written numbers as ids.
// 0; 99 for any failing step (logged).
int ax_WriteAllAssemblies(FILE* pzFile, int* pnBody, int* pnAssembly, int* pnInstance);
// One record each with the element's current id.
int ax_WriteBody(FILE* pzFile, _AX_BODY* pzBody);
int ax_WriteAssembly(FILE* pzFile, _AX_ASSEMBLY* pzAssembly);
int ax_WriteInstance(FILE* pzFile, AX_ELEMENT* pzInstance);

// The attribute group of the model (code 1000 below output version 2, else
// 103, with the assemblies' attributes after the model's) or of a body
// (1000). Attributes keep the written numbers as ids. *pnAttr (when given)
// the number written. 0; 1 the owner's type; 2 "Invalid Element Type"; 11
// the output version; 12 the attribute list; 21 numbering; 22 an
// attribute of the owner; 23 an attribute of an assembly.
int ax_WriteAllAttributes(AX_ELEMENT* pzOwner, FILE* pzFile, int* pnAttr);
// The same, the relations to the elements of setLeftOut not written, as if
// those elements were gone: the version-2 structure that a version-1 form
// stands beside.
int ax_WriteAllAttributesLeavingOut(AX_ELEMENT* pzOwner, FILE* pzFile, int* pnAttr,
                                    const std::set<AX_ELEMENT*>& setLeftOut);

// One attribute record. Data items and properties are written whole (a
// data item is never cut); one that holds a line break is refused with
// AX_ATTR_RC_LINE_BREAK, data items that do not fill the type's data lines
// as a reader takes them with AX_ATTR_RC_DATA_COUNT. 0; 1 the owner; 2 the
// related elements; 41 the write; 99.
int ax_wrtatr(FILE* pzFile, int32_t iId, AX_ELEMENT* pzAttr);

// Every assembly of the current model: its top assemblies in list order,
// each followed depth-first by the assemblies its instances place, each
// assembly once; and every instance of those assemblies in that order.
// 0; 1 the lists cannot be read.
int ax_CollectRecordAssemblies(std::vector<AX_ELEMENT*>* pvAssembly, std::vector<AX_ELEMENT*>* pvInstance);

#endif
