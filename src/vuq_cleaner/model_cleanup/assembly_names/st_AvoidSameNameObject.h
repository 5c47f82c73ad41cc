// The same-name step of the format-3 model, shared by its entry points:
// parts, assembly components and occurrence instances whose names clash
// within their group are renamed "<name><kind suffix><number>", numbered
// from 1 in assembly order per kind, padded to the width of the clash's
// tally, and kept away from the model's name to avoid and, with limits,
// within a byte length per kind.
#ifndef ST_AVOID_SAME_NAME_OBJECT_H
#define ST_AVOID_SAME_NAME_OBJECT_H

// Flags: bit 0 parts, bit 1 assemblies (group 0, or group 1 with bit 4),
// bit 5 instances (group 2); bit 2 compares without ASCII case; bit 3 runs
// only when some body already sits under an assembly of its own name with
// a placement other than the identity. aiNameLengthMax (null: no limits)
// holds the limits of [0] assemblies, [1] parts, [2] instances. Throws
// (groups renamed before the failure keep their names).
void st_AvoidSameNameObject(int iFlags, const int* aiNameLengthMax);
// Every part (with a positive aiNameLengthMax[1]) and assembly (with a
// positive aiNameLengthMax[0]) gets its name cut to its limit and, when
// acForbiddenCharacters is given, each such character replaced by the
// ASCII iFillCharacter. Throws.
void st_ModifyObjectNameAll(const char* acForbiddenCharacters, int iFillCharacter, const int aiNameLengthMax[2]);

#endif
