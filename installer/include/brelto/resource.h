// Resource ids of Brelto, shared by the resource script and the code; plain
// #defines so that the resource compiler reads them too.
#ifndef BRELTO_RESOURCE_H
#define BRELTO_RESOURCE_H

#define IDM_ABOUTBOX 0x0010
#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_PATCH_DIALOG 102
#define IDR_MAINFRAME 128
/* The module resources, type "BINARIO", run from here to 201. */
#define IDR_FIRST_MODULE 129

#endif
