/' a '/ x=1 /' open
  still=comment /' nested '/
end '/ s=!"a\"=b" ' it"s
REM say "hi
t="a=b"
