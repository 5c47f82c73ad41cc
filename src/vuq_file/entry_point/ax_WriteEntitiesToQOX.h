// Writing a chosen part of the current model to a neutral file for
// inspection without leaving the model changed: copies of chosen elements
// as the only body of the model, one body as it is, or copies of chosen
// elements each in a body that stands for its own body inside the
// unchanged assembly structure.
//
// While the file is written the model is reduced (the other bodies, the top
// assemblies and the model attributes are out of its lists) and the
// switches are prepared; afterwards, on every path, failures included, the
// model's body, assembly and attribute lists hold the same members in the
// same order as before, every switch and every switch read from a file
// header holds its earlier value, the target system and the current body
// are as they were, and the temporary bodies and copies are gone. Unless a
// caller keeps the version, neutral-file version 2, revision 6 is written.
#ifndef AX_WRITE_ENTITIES_TO_QOX_H
#define AX_WRITE_ENTITIES_TO_QOX_H

#include "hdr/ax_ElementRecord.h"

// Result codes (the failing step); each failure leaves a record under the
// function's name with the callee or one of the messages below.
enum AX_WRITE_ENTITIES_RC : int {
    AX_WRITE_ENTITIES_OK = 0,
    AX_WRITE_ENTITIES_RC_ARGUMENT = 1,   // null entity array with a count, null path
    AX_WRITE_ENTITIES_RC_STORE = 2,      // "AutoRestoreAssemblyModifier::Store"
    AX_WRITE_ENTITIES_RC_NEW_BODY = 3,   // the temporary body
    AX_WRITE_ENTITIES_RC_MAPPING = 4,    // the mapping array
    AX_WRITE_ENTITIES_RC_COPY = 5,       // an entity ("This entity is not supported" or the copy's callee)
    AX_WRITE_ENTITIES_RC_MODIFY = 6,     // "failed to modify assembly structure"
    AX_WRITE_ENTITIES_RC_WRITE = 7,      // the neutral-file writer
    AX_WRITE_ENTITIES_RC_ASSEMBLY = 8,   // "assembly data is not supported new"
    AX_WRITE_ENTITIES_RC_NO_BODY = 9,    // "no body found"
    AX_WRITE_ENTITIES_RC_NOT_FOUND = 10, // an entity of no body of the model ("not found")
    AX_WRITE_ENTITIES_RC_LIST = 11,      // a body's faces or edges
    AX_WRITE_ENTITIES_RC_INTERNAL = 99,  // "Internal error", an exception
};

// The entities' copies as the only body; with bPlacement each at its world
// position (the matrices from its body's first instance up to the top);
// with bKeepSwitches the switches are written as they are; with
// bKeepVersion the version the switches ask for is written. Entity kinds:
// vertex, edge, trimmed surface, face (a uv-curve or loop writes its face),
// shell (one in a volume writes the volume), volume, attribute (with the
// elements it is attached to). Elements two entities share are copied once.
// The first entity that cannot be copied ends the call; nothing is written.
int ax_WriteEntitiesToQOX4(int nEntity, AX_ELEMENT* const* apzEntity, const char* acPath, int bPlacement,
                           int bKeepSwitches, int bKeepVersion);
int ax_WriteEntitiesToQOX3(int nEntity, AX_ELEMENT* const* apzEntity, const char* acPath, int bPlacement,
                           int bKeepSwitches);
int ax_WriteEntitiesToQOX2(int nEntity, AX_ELEMENT* const* apzEntity, const char* acPath, int bPlacement);
int ax_WriteEntitiesToQOX(int nEntity, AX_ELEMENT* const* apzEntity, const char* acPath);

// The body's faces, then its edges, through ax_WriteEntitiesToQOX with the
// target system CAD id 100 for the write.
int ax_WriteBodyToQox(_AX_BODY* pzBody, const char* acPath);

// The body itself as the only body; refused for a model with top
// assemblies ("assembly data is not supported new").
int ax_WriteBodyDataToQOX(_AX_BODY* pzBody, const char* acPath, int bKeepVersion);

// Copies of the entities, each in a stand-in for its own body (named like
// it) that the assembly instances show during the write; bodies without a
// chosen entity are written empty.
int ax_WriteEntitiesToQOXWithAssembly(int nEntity, AX_ELEMENT* const* apzEntity, const char* acPath);

#endif
