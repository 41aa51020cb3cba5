C:\src\my lib.bas
----
' COMPIL_RC = "skip.rc"
COMPIL_RC = "res\app.rc"
COMPIL_NAME = "out\tool.dll"
FUNCTION DllMain ALIAS "DllMain" (h AS ANY PTR) AS LONG
END FUNCTION
