// The saved-game encoder: turns a plain file into one compressed, checksummed, keyed file and
// back. It knows nothing of the game; callers pass paths as NUL-terminated byte strings.
#ifndef KREMNEDOL_CSF_H
#define KREMNEDOL_CSF_H

#define CSF_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

typedef enum CsfResult {
    CSF_OK = 0,
    CSF_ERR_ARGUMENTS = -1,   /* null or empty path, key outside 1..9, bad extension, unknown mode,
                                 or an output that is the input file itself */
    CSF_ERR_READ = -2,        /* the input file cannot be opened or read */
    CSF_ERR_WRITE = -3,       /* the output file cannot be written */
    CSF_ERR_NOT_ENCODED = -4, /* the input does not start with our signature */
    CSF_ERR_VERSION = -5,     /* an encoded file of a format version we do not know */
    CSF_ERR_DAMAGED = -6,     /* truncated, over-long, checksum mismatch or broken stream */
    CSF_ERR_TOO_LARGE = -7,   /* the plain file is larger than an encoded file may hold */
    CSF_ERR_INTERNAL = -8     /* out of memory or another unexpected failure */
} CsfResult;

/* Encodes plainPath into encodedPath, remembering `extension` (".gsf") for the way back.
   `mode` must be 0; `key` (1..9) scrambles the content. encodedPath is replaced in one step, so
   it is left whole on failure; it may not be plainPath itself. */
CSF_API int CodeFile(const char* plainPath, const char* encodedPath, const char* extension,
                     int mode, int key);

/* Decodes encodedPath into `folder` under the encoded file's base name and `extension`:
   "/x/game.gcf" into "/x/" with ".gsf" gives "/x/game.gsf", and nothing else is written. A file
   that stores another extension than the one asked for is refused as damaged, so a crafted save
   cannot name a file of its choosing; so is a twin that would be the encoded file itself. */
CSF_API int DeCodeFile(const char* encodedPath, const char* folder, const char* extension);

/* Decodes encodedPath as DeCodeFile does, but writes the plain content to the open descriptor
   `fd` at its offset and names no file: the caller decides where the content lives (a file in
   memory, say), and no file of anybody else's can be in the way. A descriptor open on the
   encoded file itself is refused. On failure part of the content may have been written. */
CSF_API int DeCodeFileToDescriptor(const char* encodedPath, int fd, const char* extension);

/* Copies the version text into buffer (NUL-terminated, cut to size) and returns its full length. */
CSF_API int GetZEMKVersion(char* buffer, int size);

#ifdef __cplusplus
}
#endif

#endif
