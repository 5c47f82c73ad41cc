// The display colour a refit gives its face, from an environment variable.
#ifndef ST_READ_COLOUR_VARIABLE_H
#define ST_READ_COLOUR_VARIABLE_H

// True with *piColour when the variable holds exactly one decimal integer
// in the int32 range; false when it is unset, empty or anything else, so
// that a mistyped value paints nothing.
bool st_ReadColourVariable(const char* acName, int* piColour);

#endif
