C:\src\demo.bas
----
'_BEGIN_RC_
'1 24 "manifest.xml"
'IDI_ICON ICON "app.ico"
'_END_RC_
#define _MURLO
PRINT "hi"
