// Reading the 102 group of a version-2 neutral record file: the body,
// assembly and instance records of the model section, entered in an
// assembly table in record order and tied together afterwards. A reference
// (an assembly's child instance, an instance's content) is a record number
// from 1 in the order of the group's records.
//
// Every reference is checked against the records of the group before
// anything is tied by it (a child must be an instance of the group, a
// content a body or assembly of it, no assembly may show itself), and the
// body file a record names must be a single plain file name: the file
// never chooses a body file outside the model's directory. An instance
// whose display values this kernel cannot keep yet is refused rather than
// read without them.
#ifndef AX_READ_ALL_ASSEMBLIES_H
#define AX_READ_ALL_ASSEMBLIES_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>
#include <cstdio>

// Owned by the caller; every list is an ax_calloc block with room for every
// record of the group.
struct AX_ASSEMBLY_TABLE {
    // The element made from each record (null for a record of no kind).
    AX_ELEMENT** apzElement;
    int32_t nRecord;
    int32_t nCapacity;
    int32_t* aiBodyRecord;
    int32_t nBody;
    int32_t* aiAssemblyRecord;
    int32_t* anChild;
    // Owned lists of child references, one per assembly.
    int32_t** aaiChild;
    int32_t nAssembly;
    int32_t* aiInstanceRecord;
    int32_t* aiContent;
    int32_t nInstance;
};

// n above 0: releases what the table holds and allocates the lists for n
// records (11 to 17 for the allocations, "ax_calloc"); n of 0 or below:
// every count 0 and every list none, nothing released (the first call on a
// table that holds garbage). 0.
int ax_InitializeAssemblyTable(int32_t n, AX_ASSEMBLY_TABLE* pzTable);
// Frees every child list and every list, and the instances of the table
// that nothing holds (those of a group refused before they were tied); the
// counts become 0.
void ax_TerminateAssemblyTable(AX_ASSEMBLY_TABLE* pzTable);

// The group head, its records and the closing line. 0; 1 no table ("NULL
// Pointer"); 11 the head line missing or bad; 12 a record count the file
// cannot hold or the table not allocated; 21 a record head missing or bad;
// 31, 32, 33 a body, assembly or instance record; 41 the closing line
// missing or not the group end.
int ax_ReadAllAssemblies(FILE* pzFile, AX_ASSEMBLY_TABLE* pzTable);

// The lines of one record after its head, the element entered in the table.
// Body: a body of the id (the next free id when one of the id exists); 1
// ax_addbdy; 11, 21, 31 the flag, name, file-name line missing; 33 a file
// name that is not a single plain name or does not fit; 34 the load flag.
int ax_ReadBody(int32_t iId, FILE* pzFile, AX_ASSEMBLY_TABLE* pzTable);
// 11, 21 the count or name line missing; 31 a child count the file cannot
// hold; 32 a reference line missing or bad; 22 the name or the creation;
// 23 a table already full.
int ax_ReadAssembly(int32_t iId, FILE* pzFile, AX_ASSEMBLY_TABLE* pzTable);
// 11, 21, 31 the first line, the name line, a matrix line missing or bad;
// 22 the name; 41 the creation; 42 a table already full; 51 display values
// other than shown, no colour and opaque.
int ax_ReadInstance(int32_t iId, FILE* pzFile, AX_ASSEMBLY_TABLE* pzTable);

// Ties the assemblies' child instances and the instances' contents; the
// assemblies no instance shows stay the model's top assemblies. Nothing is
// tied unless every reference is sound. 0; 1 a child reference that names
// no instance of the group, an instance that is the child of two
// assemblies, or a failed attach; 2 a content reference that names no body
// or assembly of the group, or a failed attach; 3 an assembly that shows
// itself through its instances.
int ax_ConstructAssemblies(AX_ASSEMBLY_TABLE* pzTable);

#endif
