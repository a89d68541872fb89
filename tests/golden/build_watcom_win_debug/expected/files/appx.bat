wcc386 -3s -zq -fpi87 -w1 -d2 -mf app
for %%a in (app__*.c) do wcc386 -3s -s -zW -dWIN -dWATWIN -zq -fpi87 -w1 -d2 -mf %%a
wlink @app.LNK

wbind app -R app.rc app.exe
