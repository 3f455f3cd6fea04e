<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>StoryTr</name>
    <message>
        <source>nothing may follow &quot;%1&quot;</source>
        <translation>no puede haber nada después de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the board is never opened</source>
        <translation>la pizarra no se abre nunca</translation>
    </message>
    <message>
        <source>the drill is never played</source>
        <translation>el ejercicio no se reproduce nunca</translation>
    </message>
    <message>
        <source>a saved board starts with &quot;nosettings&quot;</source>
        <translation>una pizarra guardada empieza por &quot;nosettings&quot;</translation>
    </message>
    <message>
        <source>nosettings is given twice</source>
        <translation>nosettings aparece dos veces</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not belong before the board is opened</source>
        <translation>&quot;%1&quot; no puede ir antes de abrir la pizarra</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not belong before the drill&apos;s play</source>
        <translation>&quot;%1&quot; no puede ir antes de reproducir el ejercicio</translation>
    </message>
    <message>
        <source>the story is longer than a day</source>
        <translation>la grabación dura más de un día</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a command of a saved board</source>
        <translation>&quot;%1&quot; no es una orden de una pizarra guardada</translation>
    </message>
    <message>
        <source>the file is cut short (its last line &quot;%1&quot; is missing)</source>
        <translation>el archivo está incompleto (falta su última línea, &quot;%1&quot;)</translation>
    </message>
</context>
<context>
    <name>kel::AboutDialog</name>
    <message>
        <source>About Kelvaro</source>
        <translation>Acerca de Kelvaro</translation>
    </message>
    <message>
        <source>&lt;b&gt;Kelvaro %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kelvaro %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Training drills and tactics boards for soccer coaches.</source>
        <translation>Ejercicios de entrenamiento y pizarras tácticas para entrenadores de fútbol.</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>Archivo de configuración</translation>
    </message>
    <message>
        <source>Recent boards</source>
        <translation>Pizarras recientes</translation>
    </message>
    <message>
        <source>Settings file:</source>
        <translation>Archivo de configuración:</translation>
    </message>
    <message>
        <source>Recent boards:</source>
        <translation>Pizarras recientes:</translation>
    </message>
</context>
<context>
    <name>kel::BoardCommands</name>
    <message>
        <source>The board&apos;s own key (see its row above)</source>
        <translation>La tecla propia de la pizarra (ver su fila más arriba)</translation>
    </message>
    <message>
        <source>Timeline (playing)</source>
        <translation>Línea de tiempo (en reproducción)</translation>
    </message>
    <message>
        <source>Click or drag along the bar under the board to go to any moment; the buttons beside it go to the start, pause, go to the end and change the speed, mark in and out a stretch and switch the loop: one drill (between two Enter ticks), the whole story or the marked stretch</source>
        <translation>Haga clic o arrastre en la barra bajo la pizarra para ir a cualquier momento; los botones de al lado van al principio, pausan, van al final y cambian la velocidad, marcan la entrada y la salida de un tramo y cambian el modo de bucle: un ejercicio (entre dos pulsaciones de Intro), toda la grabación o el tramo marcado</translation>
    </message>
    <message>
        <source>Playing, paused</source>
        <translation>En reproducción, en pausa</translation>
    </message>
    <message>
        <source>P, then draw with the left button: a pen over the frozen moment, not in the story; it starts as you last set the pen on this board (purple freehand on a new one), shown in its chip (F5 colour, F6 kind, Backspace takes back, S saves a picture with it); the strokes go when playing goes on. Other keys and clicks do nothing while playing</source>
        <translation>P, y luego dibuje con el botón izquierdo: un lápiz sobre el momento congelado, fuera de la grabación; empieza como dejó el lápiz la última vez en esta pizarra (morado a mano alzada en una nueva), y se muestra en su etiqueta (F5 color, F6 tipo de trazo, Retroceso deshace, S guarda una imagen con el dibujo); los trazos desaparecen al seguir la reproducción. Las demás teclas y clics no hacen nada durante la reproducción</translation>
    </message>
    <message>
        <source>Live: play the board&apos;s story again from its start. Playing: carry on live from this very moment (paused if paused; the whole story is kept in recent boards, a saved board only watched in its own file)</source>
        <translation>En directo: reproducir la grabación de la pizarra desde el principio. En reproducción: seguir en directo desde este mismo momento (en pausa si está en pausa; toda la grabación se guarda en las pizarras recientes; una pizarra guardada solo se ve en su propio archivo)</translation>
    </message>
    <message>
        <source>While playing: slower / faster (¼×, ½×, 1×, 2×, 4×)</source>
        <translation>Durante la reproducción: más lento / más rápido (¼×, ½×, 1×, 2×, 4×)</translation>
    </message>
    <message>
        <source>While playing: to the start / to the end</source>
        <translation>Durante la reproducción: al principio / al final</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Next pen colour</source>
        <translation>Siguiente color del lápiz</translation>
    </message>
    <message>
        <source>Next stroke kind</source>
        <translation>Siguiente tipo de trazo</translation>
    </message>
    <message>
        <source>Take back the last stroke</source>
        <translation>Deshacer el último trazo</translation>
    </message>
    <message>
        <source>Clear the drawing</source>
        <translation>Borrar el dibujo</translation>
    </message>
    <message>
        <source>Save a picture</source>
        <translation>Guardar una imagen</translation>
    </message>
    <message>
        <source>Show toolbar</source>
        <translation>Mostrar barra de herramientas</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Show or hide the toolbar above the board (right-click the toolbar for the same); kept for the next time</source>
        <translation>Mostrar u ocultar la barra de herramientas sobre la pizarra (también con clic derecho en la barra); se recuerda para la próxima vez</translation>
    </message>
    <message>
        <source>Make a video</source>
        <translation>Crear un vídeo</translation>
    </message>
    <message>
        <source>Make a video (MP4 or animated GIF) of what happened on the board; while playing, of the whole story, from the last Enter, or of the stretch marked on the timeline</source>
        <translation>Crear un vídeo (MP4 o GIF animado) de lo ocurrido en la pizarra; durante la reproducción, de toda la grabación, desde el último Intro o del tramo marcado en la línea de tiempo</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Full screen on and off</source>
        <translation>Activar y desactivar la pantalla completa</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Teclado y ratón</translation>
    </message>
    <message>
        <source>This list of keys (any key or click closes it)</source>
        <translation>Esta lista de teclas (cualquier tecla o clic la cierra)</translation>
    </message>
    <message>
        <source>Save the board</source>
        <translation>Guardar la pizarra</translation>
    </message>
    <message>
        <source>Save the board: everything done on it since it opened, to a .kelvaro file</source>
        <translation>Guardar la pizarra: todo lo hecho en ella desde que se abrió, en un archivo .kelvaro</translation>
    </message>
    <message>
        <source>Jump to the end</source>
        <translation>Saltar al final</translation>
    </message>
    <message>
        <source>While a saved board plays: jump to its end</source>
        <translation>Mientras se reproduce una pizarra guardada: saltar al final</translation>
    </message>
    <message>
        <source>Pause / go on</source>
        <translation>Pausa / reanudar</translation>
    </message>
    <message>
        <source>Pause / go on: the board&apos;s clock stands still (live or playing); select, drag, the pen and the size keys still work, a kick or run starts when it goes on</source>
        <translation>Pausa / reanudar: el reloj de la pizarra se detiene (en directo o en reproducción); seleccionar, arrastrar, el lápiz y las teclas de tamaño siguen funcionando; un golpeo o una carrera empiezan al reanudar</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Volver a reproducir</translation>
    </message>
    <message>
        <source>Carry on live</source>
        <translation>Seguir en directo</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Más lento</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Más rápido</translation>
    </message>
    <message>
        <source>To the start</source>
        <translation>Al principio</translation>
    </message>
    <message>
        <source>Home / End</source>
        <translation>Inicio / Fin</translation>
    </message>
    <message>
        <source>To the end</source>
        <translation>Al final</translation>
    </message>
    <message>
        <source>Mark in</source>
        <translation>Marcar entrada</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Marcar salida</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Bucle</translation>
    </message>
    <message>
        <source>Save a picture with the pen</source>
        <translation>Guardar una imagen con el dibujo</translation>
    </message>
    <message>
        <source>Ghosts</source>
        <translation>Fantasmas</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Ghosts on and off: with them on, F9 on a playing board carries on live with what really happened going on beside it, see-through, from that moment (marked on the timeline) to its end; F2 keeps both</source>
        <translation>Activar y desactivar los fantasmas: con ellos activos, F9 en una pizarra en reproducción sigue en directo con lo que pasó de verdad al lado, en transparencia, desde ese momento (marcado en la línea de tiempo) hasta su final; F2 guarda las dos versiones</translation>
    </message>
</context>
<context>
    <name>kel::BoardKinds</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Training  DribbleShoot</source>
        <translation>Entrenamiento  DribbleShoot</translation>
    </message>
    <message>
        <source>DribbleShoot</source>
        <translation>DribbleShoot</translation>
    </message>
    <message>
        <source>Dribbling and finishing: two attackers, a slalom of five cones and a keeper in front of the goal. Touch a cone and the keeper rushes out; a ground shot the keeper reaches is &quot;No Good!!&quot;, a goal shows &quot;GOAL!!&quot;.</source>
        <translation>Regate y finalización: dos atacantes, un eslalon de cinco conos y un portero delante de la portería. Si toca un cono, el portero sale; un tiro raso al que llega el portero es &quot;No Good!!&quot;, un gol muestra &quot;GOAL!!&quot;.</translation>
    </message>
    <message>
        <source>Training  3 : 1</source>
        <translation>Entrenamiento  3 : 1</translation>
    </message>
    <message>
        <source>3 : 1</source>
        <translation>3 : 1</translation>
    </message>
    <message>
        <source>Keeping the ball: three attackers pass around one defender, who covers the passing lanes and wins the ball when it comes close.</source>
        <translation>Conservación del balón: tres atacantes se pasan el balón alrededor de un defensa, que tapa las líneas de pase y roba el balón cuando pasa cerca.</translation>
    </message>
    <message>
        <source>Training  5 : 2</source>
        <translation>Entrenamiento  5 : 2</translation>
    </message>
    <message>
        <source>5 : 2</source>
        <translation>5 : 2</translation>
    </message>
    <message>
        <source>Keeping the ball against two defenders: one wins the ball, the other blocks it.</source>
        <translation>Conservación del balón contra dos defensas: uno roba el balón, el otro lo tapa.</translation>
    </message>
    <message>
        <source>Training   3 : 3</source>
        <translation>Entrenamiento   3 : 3</translation>
    </message>
    <message>
        <source>3 : 3</source>
        <translation>3 : 3</translation>
    </message>
    <message>
        <source>Attacking a goal: three attackers against three defenders and a keeper.</source>
        <translation>Ataque a portería: tres atacantes contra tres defensas y un portero.</translation>
    </message>
    <message>
        <source>Kelvaro</source>
        <translation>Kelvaro</translation>
    </message>
    <message>
        <source>Kelvaro1</source>
        <translation>Kelvaro1</translation>
    </message>
    <message>
        <source>Tactics board with your own team of ten field players and a keeper, placed in your formation and labelled with your member names.</source>
        <translation>Pizarra táctica con su propio equipo de diez jugadores de campo y un portero, colocados en su sistema y con los nombres de su plantilla.</translation>
    </message>
    <message>
        <source>Kelvaro2</source>
        <translation>Kelvaro2</translation>
    </message>
    <message>
        <source>Tactics board with both teams, each in its formation; your team in blue, the opponents in red.</source>
        <translation>Pizarra táctica con los dos equipos, cada uno en su sistema; su equipo en azul, el rival en rojo.</translation>
    </message>
    <message>
        <source>Drill  </source>
        <translation>Ejercicio  </translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>A drill of your own: players, keepers, computer defenders, equipment and marks where you put them, on the pitch you choose; then play it as any board.</source>
        <translation>Un ejercicio propio: jugadores, porteros, defensas controlados por el ordenador, material y marcas donde usted los ponga, en el campo que elija; luego se reproduce como cualquier pizarra.</translation>
    </message>
</context>
<context>
    <name>kel::BoardToolbar</name>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Speed (%1 / %2)</source>
        <translation>Velocidad (%1 / %2)</translation>
    </message>
    <message>
        <source>Save to library…</source>
        <translation>Guardar en la biblioteca…</translation>
    </message>
</context>
<context>
    <name>kel::BoardWindow</name>
    <message>
        <source>Playing is for watching: F9 carries on live from here</source>
        <translation>La reproducción es solo para ver: F9 sigue en directo desde aquí</translation>
    </message>
    <message>
        <source>❚❚ Paused   F8: go on   F9: carry on live</source>
        <translation>❚❚ En pausa   F8: reanudar   F9: seguir en directo</translation>
    </message>
    <message>
        <source>▶ Playing   F8: pause   F9: carry on live</source>
        <translation>▶ Reproduciendo   F8: pausa   F9: seguir en directo</translation>
    </message>
    <message>
        <source>   pen (P)</source>
        <translation>   lápiz (P)</translation>
    </message>
    <message>
        <source>❚❚ Paused   F8: go on</source>
        <translation>❚❚ En pausa   F8: reanudar</translation>
    </message>
    <message>
        <source>Carried on live: the whole story is kept in recent boards</source>
        <translation>En directo de nuevo: toda la grabación se guarda en las pizarras recientes</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Teclado y ratón</translation>
    </message>
    <message>
        <source>%1: keys and mouse</source>
        <translation>%1: teclado y ratón</translation>
    </message>
    <message>
        <source>Paused: P turns the pen on, F9 carries on live</source>
        <translation>En pausa: P activa el lápiz, F9 sigue en directo</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.jpg *.jpeg);;All files (*)</source>
        <translation>Imágenes (*.bmp *.jpg *.jpeg);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Going to %1…</source>
        <translation>Yendo a %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ghosts on: F9 carries on live beside what really happened</source>
        <translation>Fantasmas activados: F9 sigue en directo junto a lo que pasó de verdad</translation>
    </message>
    <message>
        <source>Ghosts off</source>
        <translation>Fantasmas desactivados</translation>
    </message>
    <message>
        <source>Edit: F3 plays the drill</source>
        <translation>Edición: F3 para jugar el ejercicio</translation>
    </message>
</context>
<context>
    <name>kel::CommandLine</name>
    <message>
        <source>Usage: kelvaro [FILE.kelvaro | FILE.kelvaroplan]
A tactics board and training-drill program for soccer coaches.
FILE.kelvaro      a saved board: opens it and plays it
FILE.kelvaroplan  a session plan: opens it in the plan window
                  (a file renamed without its extension is
                  known by its first line)
Any other argument is ignored: the main menu opens alone.
One Kelvaro runs for each user and display: started again,
it hands its file to the running one, which opens it (once
an open board or dialog has closed), and ends; without a
file it brings the running main menu to the front.
--help            show this text
--version         show the version
See kelvaro(1).
</source>
        <translation>Uso: kelvaro [ARCHIVO.kelvaro | ARCHIVO.kelvaroplan]
Un programa de pizarra táctica y ejercicios de entrenamiento para entrenadores de fútbol.
ARCHIVO.kelvaro      una pizarra guardada: la abre y la reproduce
ARCHIVO.kelvaroplan  un plan de sesión: lo abre en la ventana de planes
                     (un archivo renombrado sin su extensión se
                     reconoce por su primera línea)
Cualquier otro argumento se ignora: se abre solo el menú principal.
Se ejecuta un Kelvaro por usuario y pantalla: si se inicia otra vez,
entrega su archivo al que ya está en marcha, que lo abre (cuando
se haya cerrado la pizarra o el diálogo abierto), y termina; sin
archivo, trae al frente el menú principal en marcha.
--help               muestra este texto
--version            muestra la versión
Véase kelvaro(1).
</translation>
    </message>
    <message>
        <source>kelvaro: the running Kelvaro does not answer
</source>
        <translation>kelvaro: el Kelvaro en marcha no responde
</translation>
    </message>
</context>
<context>
    <name>kel::FileDialogs</name>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Special file</source>
        <translation>Archivo especial</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
</context>
<context>
    <name>kel::Handout</name>
    <message>
        <source>Training session</source>
        <translation>Sesión de entrenamiento</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>Team: %1</source>
        <translation>Equipo: %1</translation>
    </message>
    <message>
        <source>Total: %1 min</source>
        <translation>Total: %1 min</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>the handout cannot be drawn on this device</source>
        <translation>la ficha no se puede dibujar en este dispositivo</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
</context>
<context>
    <name>kel::KeyHelp</name>
    <message>
        <source>Click a player</source>
        <translation>Clic en un jugador</translation>
    </message>
    <message>
        <source>Select it (on the tactics boards you can also drag it)</source>
        <translation>Lo selecciona (en las pizarras tácticas también puede arrastrarlo)</translation>
    </message>
    <message>
        <source>Right-click the pitch</source>
        <translation>Clic derecho en el campo</translation>
    </message>
    <message>
        <source>The selected player runs there (in 3 : 1 and 5 : 2 the defenders start playing)</source>
        <translation>El jugador seleccionado corre hasta allí (en 3 : 1 y 5 : 2 los defensas empiezan a jugar)</translation>
    </message>
    <message>
        <source>Left-click the pitch</source>
        <translation>Clic izquierdo en el campo</translation>
    </message>
    <message>
        <source>The player at the ball kicks it there</source>
        <translation>El jugador que tiene el balón lo golpea hacia allí</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Lob the ball to the last point clicked</source>
        <translation>Balón por alto al último punto pulsado</translation>
    </message>
    <message>
        <source>1 … 9 (main row)</source>
        <translation>1 … 9 (fila principal)</translation>
    </message>
    <message>
        <source>Ball speed for the next kick: 1 slow … 9 fast</source>
        <translation>Velocidad del balón en el próximo golpeo: 1 lento … 9 rápido</translation>
    </message>
    <message>
        <source>Mouse wheel</source>
        <translation>Rueda del ratón</translation>
    </message>
    <message>
        <source>Zoom in and out about the last point clicked (wherever the pointer is, an open name list too)</source>
        <translation>Acercar y alejar sobre el último punto pulsado (esté donde esté el puntero, también sobre una lista de nombres abierta)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Teclas de flecha</translation>
    </message>
    <message>
        <source>Move the pitch</source>
        <translation>Mover el campo</translation>
    </message>
    <message>
        <source>+ / −</source>
        <translation>+ / −</translation>
    </message>
    <message>
        <source>All players bigger / smaller</source>
        <translation>Todos los jugadores más grandes / más pequeños</translation>
    </message>
    <message>
        <source>, / .</source>
        <translation>, / .</translation>
    </message>
    <message>
        <source>Ball smaller / bigger</source>
        <translation>Balón más pequeño / más grande</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Start the drill again (everything back to its place)</source>
        <translation>Empezar de nuevo el ejercicio (todo vuelve a su sitio)</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Pen on/off: with the pen on, hold the left button and draw (purple); the pen keeps its colour and kind, shown in a chip at the window&apos;s bottom left</source>
        <translation>Activar/desactivar el lápiz: con el lápiz activo, mantenga pulsado el botón izquierdo y dibuje (morado); el lápiz conserva su color y su tipo de trazo, que se ven en una etiqueta abajo a la izquierda de la ventana</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>With the pen on: next pen colour: purple, red, blue, yellow, white, black</source>
        <translation>Con el lápiz activo: siguiente color: morado, rojo, azul, amarillo, blanco, negro</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>With the pen on: next stroke kind: freehand; arrow (a pass: press, drag, release; the head lands where you let go); dashed arrow (a run). An arrow starts wherever you press, on a player or the ball too: it never kicks or selects</source>
        <translation>Con el lápiz activo: siguiente tipo de trazo: a mano alzada; flecha (un pase: pulsar, arrastrar, soltar; la punta queda donde suelta); flecha discontinua (una carrera). Una flecha empieza donde pulse, también sobre un jugador o el balón: nunca golpea ni selecciona</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Take back the last pen stroke (again and again, pen on or off)</source>
        <translation>Deshacer el último trazo del lápiz (una y otra vez, con el lápiz activo o no)</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Clear the drawing; the pen is purple freehand again</source>
        <translation>Borrar el dibujo; el lápiz vuelve a morado a mano alzada</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Save the board as a picture</source>
        <translation>Guardar la pizarra como imagen</translation>
    </message>
    <message>
        <source>E / R / D / X</source>
        <translation>E / R / D / X</translation>
    </message>
    <message>
        <source>Move your whole team left / right / up / down</source>
        <translation>Mover todo su equipo a la izquierda / derecha / arriba / abajo</translation>
    </message>
    <message>
        <source>Q / W / A / Z</source>
        <translation>Q / W / A / Z</translation>
    </message>
    <message>
        <source>Move the opposing team left / right / up / down</source>
        <translation>Mover el equipo rival a la izquierda / derecha / arriba / abajo</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Show or hide your names</source>
        <translation>Mostrar u ocultar los nombres de su equipo</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Show or hide the opponents&apos; names</source>
        <translation>Mostrar u ocultar los nombres del rival</translation>
    </message>
    <message>
        <source>M / N</source>
        <translation>M / N</translation>
    </message>
    <message>
        <source>Names smaller / larger</source>
        <translation>Nombres más pequeños / más grandes</translation>
    </message>
    <message>
        <source>Double-click a name</source>
        <translation>Doble clic en un nombre</translation>
    </message>
    <message>
        <source>Choose another member for that player from the list (double-click the name in the list; a list too long for its box scrolls with its scroll bar)</source>
        <translation>Elegir otro jugador de la plantilla para ese puesto en la lista (doble clic en el nombre de la lista; una lista demasiado larga para su recuadro se desplaza con su barra)</translation>
    </message>
    <message>
        <source>Drag the window&apos;s edge</source>
        <translation>Arrastrar el borde de la ventana</translation>
    </message>
    <message>
        <source>Make the board bigger or smaller (it keeps its shape)</source>
        <translation>Agrandar o reducir la pizarra (conserva sus proporciones)</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Edit both team names and up to forty member names per team.</source>
        <translation>Editar los nombres de los dos equipos y hasta cuarenta nombres de jugadores por equipo.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Choose each team&apos;s formation (ten formations: 4-4-2 flat, diamond and box, 4-3-3, 3-5-2, three kinds of 4-5-1, 3-4-3, 4-4-2 with three holding midfielders).</source>
        <translation>Elegir el sistema de cada equipo (diez sistemas: 4-4-2 en línea, en rombo y en cuadrado, 4-3-3, 3-5-2, tres variantes de 4-5-1, 3-4-3, 4-4-2 con tres mediocentros defensivos).</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>The illustrated manual (several can be open at once).</source>
        <translation>El manual ilustrado (se pueden abrir varios a la vez).</translation>
    </message>
    <message>
        <source>Coat Color</source>
        <translation>Color del campo</translation>
    </message>
    <message>
        <source>The pitch colour (Green or White) of the next board.</source>
        <translation>El color del campo (verde o blanco) de la próxima pizarra.</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open a saved board (a .kelvaro file) or a session plan (a .kelvaroplan file); dropping one on the menu opens it too.</source>
        <translation>Abrir una pizarra guardada (un archivo .kelvaro) o un plan de sesión (un archivo .kelvaroplan); también se abre soltándolo sobre el menú.</translation>
    </message>
    <message>
        <source>Session plans: several boards in one plan with minutes and coaching points, a printable handout (PDF) and presenting on a projector (PageDown / PageUp step, Esc ends).</source>
        <translation>Planes de sesión: varias pizarras en un plan con minutos y consignas, una ficha imprimible (PDF) y presentación en un proyector (AvPág / RePág para avanzar y retroceder, Esc para terminar).</translation>
    </message>
    <message>
        <source>Ctrl+O / Ctrl+Q</source>
        <translation>Ctrl+O / Ctrl+Q</translation>
    </message>
    <message>
        <source>Open, as F3 does / quit Kelvaro; the menu bar above holds every command of this window.</source>
        <translation>Abrir, como F3 / salir de Kelvaro; la barra de menús de arriba tiene todas las órdenes de esta ventana.</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>This list (any key or click closes it).</source>
        <translation>Esta lista (cualquier tecla o clic la cierra).</translation>
    </message>
    <message>
        <source>The drill library: every drill, board and plan you made and the starter drills, with pictures, search and filters.</source>
        <translation>La biblioteca de ejercicios: todos los ejercicios, pizarras y planes que ha creado y los ejercicios incluidos, con imágenes, búsqueda y filtros.</translation>
    </message>
</context>
<context>
    <name>kel::LibrarySave</name>
    <message>
        <source>Cannot make the library folder &quot;%1&quot;.</source>
        <translation>No se puede crear la carpeta de la biblioteca &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>kel::LibrarySaveDialog</name>
    <message>
        <source>Save to library</source>
        <translation>Guardar en la biblioteca</translation>
    </message>
    <message>
        <source>Not said</source>
        <translation>Sin indicar</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoría:</translation>
    </message>
    <message>
        <source>Age group:</source>
        <translation>Edad:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minutos:</translation>
    </message>
</context>
<context>
    <name>kel::MainMenuBar</name>
    <message>
        <source>No recent boards or plans</source>
        <translation>No hay pizarras ni planes recientes</translation>
    </message>
    <message>
        <source>The boards you close and the plans you open show here</source>
        <translation>Aquí aparecen las pizarras que cierra y los planes que abre</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>&amp;Vaciar lista</translation>
    </message>
    <message>
        <source>Empty this list; the boards and plans stay where they are</source>
        <translation>Vaciar esta lista; las pizarras y los planes siguen donde están</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open a saved board or a session plan</source>
        <translation>Abrir una pizarra guardada o un plan de sesión</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>The boards and plans opened last, newest first</source>
        <translation>Las últimas pizarras y planes abiertos, primero los más nuevos</translation>
    </message>
    <message>
        <source>&amp;Session plans…</source>
        <translation>&amp;Planes de sesión…</translation>
    </message>
    <message>
        <source>Plan a session: boards with minutes and coaching points, a handout, presenting</source>
        <translation>Planificar una sesión: pizarras con minutos y consignas, una ficha, presentación</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>End Kelvaro</source>
        <translation>Cerrar Kelvaro</translation>
    </message>
    <message>
        <source>&amp;Boards</source>
        <translation>&amp;Pizarras</translation>
    </message>
    <message>
        <source>New &amp;drill…</source>
        <translation>&amp;Nuevo ejercicio…</translation>
    </message>
    <message>
        <source>Design a drill of your own: players, keepers, defenders, equipment and marks where you put them; then play it</source>
        <translation>Diseñar un ejercicio propio: jugadores, porteros, defensas, material y marcas donde usted los ponga; luego reproducirlo</translation>
    </message>
    <message>
        <source>&amp;Team</source>
        <translation>&amp;Equipo</translation>
    </message>
    <message>
        <source>&amp;Member…</source>
        <translation>&amp;Plantilla…</translation>
    </message>
    <message>
        <source>Edit the team names and member names</source>
        <translation>Editar los nombres de los equipos y de los jugadores</translation>
    </message>
    <message>
        <source>&amp;System…</source>
        <translation>&amp;Sistema…</translation>
    </message>
    <message>
        <source>Choose each team&apos;s formation</source>
        <translation>Elegir el sistema de cada equipo</translation>
    </message>
    <message>
        <source>&amp;Pitch colour</source>
        <translation>&amp;Color del campo</translation>
    </message>
    <message>
        <source>The pitch colour of the next board</source>
        <translation>El color del campo de la próxima pizarra</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Verde</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>&amp;Blanco</translation>
    </message>
    <message>
        <source>A green pitch</source>
        <translation>Un campo verde</translation>
    </message>
    <message>
        <source>A white pitch</source>
        <translation>Un campo blanco</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Keys and mouse</source>
        <translation>&amp;Teclado y ratón</translation>
    </message>
    <message>
        <source>What the buttons and keys of this window do</source>
        <translation>Lo que hacen los botones y las teclas de esta ventana</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manual</translation>
    </message>
    <message>
        <source>The illustrated manual</source>
        <translation>El manual ilustrado</translation>
    </message>
    <message>
        <source>&amp;About Kelvaro</source>
        <translation>&amp;Acerca de Kelvaro</translation>
    </message>
    <message>
        <source>The version, and where Kelvaro keeps your settings and recent boards</source>
        <translation>La versión, y dónde guarda Kelvaro su configuración y sus pizarras recientes</translation>
    </message>
    <message>
        <source>&amp;Library…</source>
        <translation>&amp;Biblioteca…</translation>
    </message>
    <message>
        <source>Every drill, board and plan you made and the starter drills, with pictures, search and filters</source>
        <translation>Todos los ejercicios, pizarras y planes que ha creado y los ejercicios incluidos, con imágenes, búsqueda y filtros</translation>
    </message>
</context>
<context>
    <name>kel::MainStart</name>
    <message>
        <source>Not Found &quot;Kelvaro.ini&quot;</source>
        <translation>No se encuentra &quot;Kelvaro.ini&quot;</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>No se puede leer &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>kel::PenStrokes</name>
    <message>
        <source>arrow</source>
        <translation>flecha</translation>
    </message>
    <message>
        <source>dashed arrow</source>
        <translation>flecha discontinua</translation>
    </message>
    <message>
        <source>freehand</source>
        <translation>a mano alzada</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
</context>
<context>
    <name>kel::PictureAt</name>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
</context>
<context>
    <name>kel::PictureWriter</name>
    <message>
        <source>the picture is empty</source>
        <translation>la imagen está vacía</translation>
    </message>
    <message>
        <source>the picture is too large for a BMP file</source>
        <translation>la imagen es demasiado grande para un archivo BMP</translation>
    </message>
</context>
<context>
    <name>kel::Plan</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 tiene más de %2 caracteres</translation>
    </message>
    <message>
        <source>this is not a Kelvaro session plan (it must begin with &quot;%1%2&quot;)</source>
        <translation>esto no es un plan de sesión de Kelvaro (debe empezar por &quot;%1%2&quot;)</translation>
    </message>
    <message>
        <source>nothing may follow &quot;%1&quot;</source>
        <translation>no puede haber nada después de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the file is cut short (its last line &quot;%1&quot; is missing)</source>
        <translation>el archivo está incompleto (falta su última línea, &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>entry %1 has no board (its lines begin with &quot;%2&quot;)</source>
        <translation>el bloque %1 no tiene pizarra (sus líneas empiezan por &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>the board of entry %1: %2</source>
        <translation>la pizarra del bloque %1: %2</translation>
    </message>
    <message>
        <source>the moment %1 ms is after the end of the board&apos;s story (%2 ms)</source>
        <translation>el momento %1 ms queda después del final de la grabación de la pizarra (%2 ms)</translation>
    </message>
    <message>
        <source>the stretch to present goes past the end of the board&apos;s story (%1 ms)</source>
        <translation>el tramo a presentar pasa del final de la grabación de la pizarra (%1 ms)</translation>
    </message>
    <message>
        <source>the stretch to present ends before it starts</source>
        <translation>el tramo a presentar termina antes de empezar</translation>
    </message>
    <message>
        <source>the boards of the plan play longer than a day in all (%1 ms up to entry %2)</source>
        <translation>las pizarras del plan duran más de un día en total (%1 ms hasta el bloque %2)</translation>
    </message>
    <message>
        <source>a board&apos;s line before the first entry</source>
        <translation>una línea de pizarra antes del primer bloque</translation>
    </message>
    <message>
        <source>entry %1 has a second board</source>
        <translation>el bloque %1 tiene una segunda pizarra</translation>
    </message>
    <message>
        <source>a board&apos;s line begins with &quot;%1&quot;</source>
        <translation>una línea de pizarra empieza por &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 belongs before the first entry</source>
        <translation>%1 va antes del primer bloque</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 aparece dos veces</translation>
    </message>
    <message>
        <source>a plan holds at most %1 entries</source>
        <translation>un plan tiene como máximo %1 bloques</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a line of a plan&apos;s head</source>
        <translation>&quot;%1&quot; no es una línea de la cabecera de un plan</translation>
    </message>
    <message>
        <source>%1 is given twice in entry %2</source>
        <translation>%1 aparece dos veces en el bloque %2</translation>
    </message>
    <message>
        <source>%1 belongs before the entry&apos;s board</source>
        <translation>%1 va antes de la pizarra del bloque</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a line of a plan</source>
        <translation>&quot;%1&quot; no es una línea de un plan</translation>
    </message>
</context>
<context>
    <name>kel::PlanFile</name>
    <message>
        <source>Session plans (*.%1);;All files (*)</source>
        <translation>Planes de sesión (*.%1);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>a session plan</source>
        <translation>un plan de sesión</translation>
    </message>
</context>
<context>
    <name>kel::PlanReading</name>
    <message>
        <source>Reading the plan…</source>
        <translation>Leyendo el plan…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>kel::PlanWindow</name>
    <message>
        <source>e.g. Tuesday: pressing in the middle third</source>
        <translation>p. ej., martes: presión en el tercio medio</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Nueva pizarra</translation>
    </message>
    <message>
        <source>Add saved board…</source>
        <translation>Añadir pizarra guardada…</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Coaching points, one a line</source>
        <translation>Consignas, una por línea</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Bloque</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Coaching points</source>
        <translation>Consignas</translation>
    </message>
    <message>
        <source>Picture at</source>
        <translation>Imagen en</translation>
    </message>
    <message>
        <source>Present from</source>
        <translation>Presentar desde</translation>
    </message>
    <message>
        <source>Present to</source>
        <translation>Presentar hasta</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Handout PDF…</source>
        <translation>Ficha en PDF…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presentar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No printer is set up; save the handout as a PDF instead</source>
        <translation>No hay ninguna impresora configurada; guarde la ficha como PDF</translation>
    </message>
    <message>
        <source>%1 (%2 × %3)</source>
        <translation>%1 (%2 × %3)</translation>
    </message>
    <message>
        <source>The screen to present on</source>
        <translation>La pantalla en la que presentar</translation>
    </message>
    <message>
        <source>%1 to %2: the first input to the end</source>
        <translation>%1 a %2: de la primera acción al final</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a session plan Kelvaro can open:
%2</source>
        <translation>&quot;%1&quot; no es un plan de sesión que Kelvaro pueda abrir:
%2</translation>
    </message>
    <message>
        <source>Session plan</source>
        <translation>Plan de sesión</translation>
    </message>
    <message>
        <source>New plan</source>
        <translation>Plan nuevo</translation>
    </message>
    <message>
        <source>Session plan: %1%2</source>
        <translation>Plan de sesión: %1%2</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 bloque</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 bloques</translation>
    </message>
    <message>
        <source>, total %1 min</source>
        <translation>, en total %1 min</translation>
    </message>
    <message>
        <source>the end (%1)</source>
        <translation>el final (%1)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1. %2
%3 min</source>
        <translation>%1. %2
%3 min</translation>
    </message>
    <message>
        <source>Drawing…</source>
        <translation>Dibujando…</translation>
    </message>
    <message>
        <source>This is not a board Kelvaro can open:
%1</source>
        <translation>Esta no es una pizarra que Kelvaro pueda abrir:
%1</translation>
    </message>
    <message>
        <source>A plan holds at most %1 entries.</source>
        <translation>Un plan tiene como máximo %1 bloques.</translation>
    </message>
    <message>
        <source>The boards of a plan play at most a day in all; with this one they would play %1 hours.</source>
        <translation>Las pizarras de un plan duran como máximo un día en total; con esta durarían %1 horas.</translation>
    </message>
    <message>
        <source>session</source>
        <translation>sesión</translation>
    </message>
    <message>
        <source>handout</source>
        <translation>ficha</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>Archivos PDF (*.pdf);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Handout</source>
        <translation>Ficha</translation>
    </message>
    <message>
        <source>it is the plan itself</source>
        <translation>es el propio plan</translation>
    </message>
    <message>
        <source>Writing the handout…</source>
        <translation>Escribiendo la ficha…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Add a board to the plan first.</source>
        <translation>Primero añada una pizarra al plan.</translation>
    </message>
    <message>
        <source>The plan has changes that are not saved. Save them?</source>
        <translation>El plan tiene cambios sin guardar. ¿Quiere guardarlos?</translation>
    </message>
    <message>
        <source>Some boards of this plan keep ghosts: what really happened beside the play carried on from it.</source>
        <translation>Algunas pizarras de este plan tienen fantasmas: lo que pasó de verdad, junto a la jugada que continuó desde ahí.</translation>
    </message>
    <message>
        <source>With ghosts</source>
        <translation>Con fantasmas</translation>
    </message>
    <message>
        <source>Add from the library…</source>
        <translation>Añadir desde la biblioteca…</translation>
    </message>
</context>
<context>
    <name>kel::PresentWindow</name>
    <message>
        <source>Presenting</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>The plan has no entries   Esc: end</source>
        <translation>El plan no tiene bloques   Esc: terminar</translation>
    </message>
    <message>
        <source>%1 / %2   %3   %4   PageDown: next   PageUp: back   Esc: end</source>
        <translation>%1 / %2   %3   %4   AvPág: siguiente   RePág: atrás   Esc: terminar</translation>
    </message>
    <message>
        <source>board</source>
        <translation>pizarra</translation>
    </message>
    <message>
        <source>title card</source>
        <translation>portada</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(sin título)</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
</context>
<context>
    <name>kel::ProfileFile</name>
    <message>
        <source>it is larger than %1 MB, too large to be a settings file</source>
        <translation>ocupa más de %1 MB, demasiado para ser un archivo de configuración</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>No se puede leer &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>kel::RecentList</name>
    <message>
        <source>%1 (session plan), %2</source>
        <translation>%1 (plan de sesión), %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>kel::SafeSave</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>No se puede guardar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>se ha agotado la cuota de disco</translation>
    </message>
    <message>
        <source>the file would be larger than this system allows</source>
        <translation>el archivo superaría el tamaño máximo que permite este sistema</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>the symbolic links loop (too many levels of symbolic links)</source>
        <translation>los enlaces simbólicos forman un bucle (demasiados niveles de enlaces simbólicos)</translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation>no existe ese archivo o carpeta</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>el disco ha informado de un error de entrada/salida</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>es una carpeta, no un archivo normal</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>&quot;%1&quot; no es un archivo normal</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only</source>
        <translation>&quot;%1&quot; es de solo lectura</translation>
    </message>
    <message>
        <source>no file can be made in its folder</source>
        <translation>no se puede crear ningún archivo en su carpeta</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>sin nombre de archivo</translation>
    </message>
    <message>
        <source>the folder forbids new files and no scratch file can be made in %1: %2</source>
        <translation>la carpeta no admite archivos nuevos y no se puede crear ningún archivo temporal en %1: %2</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>el archivo no está abierto</translation>
    </message>
    <message>
        <source>no copy of the old file can be kept in %1: %2</source>
        <translation>no se puede guardar una copia del archivo anterior en %1: %2</translation>
    </message>
    <message>
        <source>; the file was left as it was</source>
        <translation>; el archivo se ha dejado como estaba</translation>
    </message>
    <message>
        <source>; the old file could not be put back either</source>
        <translation>; tampoco se ha podido restaurar el archivo anterior</translation>
    </message>
</context>
<context>
    <name>kel::StoryPlayer</name>
    <message>
        <source>no pictures to play the board with</source>
        <translation>no hay imágenes con las que reproducir la pizarra</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_Anim</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>No se puede leer &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_Main</name>
    <message>
        <source>The question is in existence</source>
        <translation>Se ha producido un problema</translation>
    </message>
    <message>
        <source>forced termination</source>
        <translation>cierre forzoso</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>MainMenu</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>Ver 1.2</source>
        <translation>V. 1.2</translation>
    </message>
    <message>
        <source>Coat Color</source>
        <translation>Color del campo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Saved boards and session plans (*.%1 *.%2);;Saved boards (*.%1);;Session plans (*.%2);;All files (*)</source>
        <translation>Pizarras guardadas y planes de sesión (*.%1 *.%2);;Pizarras guardadas (*.%1);;Planes de sesión (*.%2);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a board Kelvaro can open:
%2</source>
        <translation>&quot;%1&quot; no es una pizarra que Kelvaro pueda abrir:
%2</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_Manual</name>
    <message>
        <source>Run  </source>
        <translation>Carrera  </translation>
    </message>
    <message>
        <source>Kick  </source>
        <translation>Golpeo  </translation>
    </message>
    <message>
        <source>Loop  </source>
        <translation>Globo  </translation>
    </message>
    <message>
        <source>Size  </source>
        <translation>Tamaño  </translation>
    </message>
    <message>
        <source>All Sides  </source>
        <translation>Mover el campo  </translation>
    </message>
    <message>
        <source>Zoom  </source>
        <translation>Zoom  </translation>
    </message>
    <message>
        <source>Speed  </source>
        <translation>Velocidad  </translation>
    </message>
    <message>
        <source>Reset  </source>
        <translation>Reiniciar  </translation>
    </message>
    <message>
        <source>Picture Save  </source>
        <translation>Guardar imagen  </translation>
    </message>
    <message>
        <source>Pen  </source>
        <translation>Lápiz  </translation>
    </message>
    <message>
        <source>Pen Clear  </source>
        <translation>Borrar dibujo  </translation>
    </message>
    <message>
        <source>Move  </source>
        <translation>Arrastrar  </translation>
    </message>
    <message>
        <source>Name Change  </source>
        <translation>Cambiar nombre  </translation>
    </message>
    <message>
        <source>Players Move  </source>
        <translation>Mover equipo  </translation>
    </message>
    <message>
        <source>Name Visible  </source>
        <translation>Ver nombres  </translation>
    </message>
    <message>
        <source>Input Member  </source>
        <translation>Plantilla  </translation>
    </message>
    <message>
        <source>Select System  </source>
        <translation>Elegir sistema  </translation>
    </message>
    <message>
        <source>The following  is manual of &quot;DrribleShoot&quot;,&quot;3:1&quot;,&quot;5:2&quot;,&quot;3:3&quot;,&quot;Kelvaro1&quot;,&quot;Kelvaro2&quot;.</source>
        <translation>A continuación, el manual de &quot;DrribleShoot&quot;,&quot;3:1&quot;,&quot;5:2&quot;,&quot;3:3&quot;,&quot;Kelvaro1&quot;,&quot;Kelvaro2&quot;.</translation>
    </message>
    <message>
        <source>&quot;Enter&quot;Key</source>
        <translation>Tecla &quot;Intro&quot;</translation>
    </message>
    <message>
        <source>&quot;S&quot;Key</source>
        <translation>Tecla &quot;S&quot;</translation>
    </message>
    <message>
        <source>&quot;P&quot;Key </source>
        <translation>Tecla &quot;P&quot; </translation>
    </message>
    <message>
        <source>&quot;C&quot;Key</source>
        <translation>Tecla &quot;C&quot;</translation>
    </message>
    <message>
        <source>The following  is manual of &quot;Kelvaro1&quot; , &quot;Kelvaro2&quot;.</source>
        <translation>A continuación, el manual de &quot;Kelvaro1&quot; , &quot;Kelvaro2&quot;.</translation>
    </message>
    <message>
        <source>The following  is manual of &quot;Member&quot;.</source>
        <translation>A continuación, el manual de &quot;Plantilla&quot;.</translation>
    </message>
    <message>
        <source>The following  is manual of &quot;System&quot;.</source>
        <translation>A continuación, el manual de &quot;Sistema&quot;.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_Member</name>
    <message>
        <source>Member</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>

The names stay in use until the program ends, but they were not saved.</source>
        <translation>

Los nombres se usan hasta que se cierre el programa, pero no se han guardado.</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_PictureSave</name>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>BMP</source>
        <translation>BMP</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_System</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>MyTeam</source>
        <translation>Mi equipo</translation>
    </message>
    <message>
        <source>EneTeam</source>
        <translation>Rival</translation>
    </message>
</context>
<context>
    <name>kel::TimelineBar</name>
    <message>
        <source>Live: F9 plays the board&apos;s story again</source>
        <translation>En directo: F9 vuelve a reproducir la grabación de la pizarra</translation>
    </message>
</context>
<context>
    <name>kel::TimelineButtons</name>
    <message>
        <source>Speed (%1)</source>
        <translation>Velocidad (%1)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>drill</source>
        <translation>ejercicio</translation>
    </message>
    <message>
        <source>whole</source>
        <translation>todo</translation>
    </message>
    <message>
        <source>in–out</source>
        <translation>tramo</translation>
    </message>
    <message>
        <source>off</source>
        <translation>apagado</translation>
    </message>
</context>
<context>
    <name>kel::designer::DesignerPanel</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Deshacer (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Rehacer (Ctrl+Mayús+Z)</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Reflejar</translation>
    </message>
    <message>
        <source>Mirror left and right: the selection, or all</source>
        <translation>Reflejar de izquierda a derecha: la selección, o todo</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Snap to a grid</source>
        <translation>Ajustar a una cuadrícula</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Play the drill from this layout (F3)</source>
        <translation>Jugar el ejercicio desde esta colocación (F3)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Back to the layout to edit it (F3)</source>
        <translation>Volver a la colocación para editarla (F3)</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Duplicate	Ctrl+D</source>
        <translation>Duplicar	Ctrl+D</translation>
    </message>
    <message>
        <source>Delete	Del</source>
        <translation>Eliminar	Supr</translation>
    </message>
    <message>
        <source>Title of the drill</source>
        <translation>Título del ejercicio</translation>
    </message>
    <message>
        <source>The drill&apos;s title: the window&apos;s caption and its name in a session plan</source>
        <translation>El título del ejercicio: el de la ventana y su nombre en un plan de sesión</translation>
    </message>
</context>
<context>
    <name>kel::designer::DrillEditor</name>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Move the ball</source>
        <translation>Mover el balón</translation>
    </message>
    <message>
        <source>Not added</source>
        <translation>No se ha añadido</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Añadir %1</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Nudge</source>
        <translation>Desplazar un poco</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Reflejar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Reshape</source>
        <translation>Cambiar la forma</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Not duplicated</source>
        <translation>No se ha duplicado</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Not changed</source>
        <translation>No se ha cambiado</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
</context>
<context>
    <name>kel::designer::ItemDialog</name>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Dorsal</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Discontinua</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>kel::designer::LibraryFields</name>
    <message>
        <source>In the library</source>
        <translation>En la biblioteca</translation>
    </message>
    <message>
        <source>Not said</source>
        <translation>Sin indicar</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Coaching points, one a line</source>
        <translation>Consignas, una por línea</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoría:</translation>
    </message>
    <message>
        <source>Age group:</source>
        <translation>Edad:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minutos:</translation>
    </message>
</context>
<context>
    <name>kel::designer::Palette</name>
    <message>
        <source>Own player</source>
        <translation>Jugador propio</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Rival</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Comodín</translation>
    </message>
    <message>
        <source>Defender: wins</source>
        <translation>Defensa: roba</translation>
    </message>
    <message>
        <source>Defender: blocks</source>
        <translation>Defensa: tapa</translation>
    </message>
    <message>
        <source>Keeper</source>
        <translation>Portero</translation>
    </message>
    <message>
        <source>Rival keeper</source>
        <translation>Portero rival</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Balón</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cono</translation>
    </message>
    <message>
        <source>Pole</source>
        <translation>Pica</translation>
    </message>
    <message>
        <source>Mini-goal</source>
        <translation>Miniportería</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Banderín</translation>
    </message>
    <message>
        <source>Mannequin</source>
        <translation>Maniquí</translation>
    </message>
    <message>
        <source>Ladder</source>
        <translation>Escalera</translation>
    </message>
    <message>
        <source>Hurdle</source>
        <translation>Valla</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Aro</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Round zone</source>
        <translation>Zona redonda</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Dashed line</source>
        <translation>Línea discontinua</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Zone A</source>
        <translation>Zona A</translation>
    </message>
</context>
<context>
    <name>kel::library::Library</name>
    <message>
        <source>&quot;%1&quot; is not a board Kelvaro can open:
%2</source>
        <translation>&quot;%1&quot; no es una pizarra que Kelvaro pueda abrir:
%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file that can be copied</source>
        <translation>&quot;%1&quot; no es un archivo que se pueda copiar</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>&quot;%1&quot; no se puede leer: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a file&apos;s name</source>
        <translation>&quot;%1&quot; no puede ser el nombre de un archivo</translation>
    </message>
    <message>
        <source>There is a file named &quot;%1&quot; already.</source>
        <translation>Ya hay un archivo llamado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed.</source>
        <translation>No se puede cambiar el nombre de &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>the file cannot be found (a broken or looping link?)</source>
        <translation>no se encuentra el archivo (¿un enlace roto o circular?)</translation>
    </message>
    <message>
        <source>this is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>no se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>its opening is longer than Kelvaro reads of it</source>
        <translation>su cabecera es más larga de lo que Kelvaro lee</translation>
    </message>
    <message>
        <source>this is not a session plan of Kelvaro</source>
        <translation>no es un plan de sesión de Kelvaro</translation>
    </message>
    <message>
        <source>%1 v %2</source>
        <translation>%1x%2</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Pizarra</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Adults</source>
        <translation>Adultos</translation>
    </message>
    <message>
        <source>U%1</source>
        <translation>U%1</translation>
    </message>
    <message>
        <source>Any number of players</source>
        <translation>Cualquier número de jugadores</translation>
    </message>
    <message>
        <source>Up to 4 players</source>
        <translation>Hasta 4 jugadores</translation>
    </message>
    <message>
        <source>5 to 8 players</source>
        <translation>De 5 a 8 jugadores</translation>
    </message>
    <message>
        <source>9 to 14 players</source>
        <translation>De 9 a 14 jugadores</translation>
    </message>
    <message>
        <source>15 players or more</source>
        <translation>15 jugadores o más</translation>
    </message>
</context>
<context>
    <name>kel::library::LibraryCard</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>No se puede leer</translation>
    </message>
    <message>
        <source>Drawing…</source>
        <translation>Dibujando…</translation>
    </message>
    <message>
        <source>Starter</source>
        <translation>Incluido</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
</context>
<context>
    <name>kel::library::LibraryInfoDialog</name>
    <message>
        <source>Category, tags and notes of &quot;%1&quot;</source>
        <translation>Categoría, etiquetas y notas de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Categoría:</translation>
    </message>
    <message>
        <source>No age group</source>
        <translation>Sin edad indicada</translation>
    </message>
    <message>
        <source>&amp;Age group:</source>
        <translation>&amp;Edad:</translation>
    </message>
    <message>
        <source>Not said</source>
        <translation>Sin indicar</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Minutos:</translation>
    </message>
    <message>
        <source>Words to find it by, separated by commas</source>
        <translation>Palabras para encontrarlo, separadas por comas</translation>
    </message>
    <message>
        <source>&amp;Tags:</source>
        <translation>E&amp;tiquetas:</translation>
    </message>
    <message>
        <source>One coaching point a line</source>
        <translation>Una consigna por línea</translation>
    </message>
    <message>
        <source>Coaching &amp;points:</source>
        <translation>C&amp;onsignas:</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notas:</translation>
    </message>
</context>
<context>
    <name>kel::library::LibraryWindow</name>
    <message>
        <source>&quot;%1&quot; cannot be opened:
%2</source>
        <translation>No se puede abrir &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Cambiar nombre…</translation>
    </message>
    <message>
        <source>Edit category, tags and notes…</source>
        <translation>Editar categoría, etiquetas y notas…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Show the file</source>
        <translation>Mostrar el archivo</translation>
    </message>
    <message>
        <source>Delete (a starter drill stays)</source>
        <translation>Eliminar (un ejercicio incluido se conserva)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>New name of &quot;%1&quot;:</source>
        <translation>Nuevo nombre de &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (copia)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be moved to the trash. Delete it for good?</source>
        <translation>No se puede mover &quot;%1&quot; a la papelera. ¿Eliminarlo definitivamente?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be deleted.</source>
        <translation>No se puede eliminar &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Add a folder to the library</source>
        <translation>Añadir una carpeta a la biblioteca</translation>
    </message>
    <message>
        <source>Add from the library</source>
        <translation>Añadir desde la biblioteca</translation>
    </message>
    <message>
        <source>Drill library</source>
        <translation>Biblioteca de ejercicios</translation>
    </message>
    <message>
        <source>Search: title, category, tag, coaching point</source>
        <translation>Buscar: título, categoría, etiqueta, consigna</translation>
    </message>
    <message>
        <source>Every word you type is looked for in the titles, categories, tags, coaching points and notes (Ctrl+F)</source>
        <translation>Cada palabra que escriba se busca en los títulos, categorías, etiquetas, consignas y notas (Ctrl+F)</translation>
    </message>
    <message>
        <source>All categories</source>
        <translation>Todas las categorías</translation>
    </message>
    <message>
        <source>All ages</source>
        <translation>Todas las edades</translation>
    </message>
    <message>
        <source>No age group</source>
        <translation>Sin edad indicada</translation>
    </message>
    <message>
        <source>Drills, boards and plans</source>
        <translation>Ejercicios, pizarras y planes</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>Más recientes primero</translation>
    </message>
    <message>
        <source>By title</source>
        <translation>Por título</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Add a folder of your boards and drills to the library, or take one out</source>
        <translation>Añadir a la biblioteca una carpeta con sus pizarras y ejercicios, o quitar una</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Añadir carpeta…</translation>
    </message>
    <message>
        <source>Take out %1</source>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 elementos</translation>
    </message>
    <message>
        <source>%1 of %2 items</source>
        <translation>%1 de %2 elementos</translation>
    </message>
    <message>
        <source>Nothing matches: %1</source>
        <translation>Sin resultados: %1</translation>
    </message>
    <message>
        <source> (looking for more…)</source>
        <translation> (buscando más…)</translation>
    </message>
</context>
<context>
    <name>kel::plan::PlanDocument</name>
    <message>
        <source>Edit title</source>
        <translation>Editar el título</translation>
    </message>
    <message>
        <source>Edit date</source>
        <translation>Editar la fecha</translation>
    </message>
    <message>
        <source>Edit team</source>
        <translation>Editar el equipo</translation>
    </message>
    <message>
        <source>Edit notes</source>
        <translation>Editar las notas</translation>
    </message>
    <message>
        <source>Move entry</source>
        <translation>Mover el bloque</translation>
    </message>
    <message>
        <source>Edit entry title</source>
        <translation>Editar el título del bloque</translation>
    </message>
    <message>
        <source>Edit minutes</source>
        <translation>Editar los minutos</translation>
    </message>
    <message>
        <source>Edit coaching points</source>
        <translation>Editar las consignas</translation>
    </message>
    <message>
        <source>Move the picture&apos;s moment</source>
        <translation>Mover el momento de la imagen</translation>
    </message>
    <message>
        <source>Change the stretch to present</source>
        <translation>Cambiar el tramo a presentar</translation>
    </message>
    <message>
        <source>Add entry</source>
        <translation>Añadir bloque</translation>
    </message>
    <message>
        <source>Remove entry</source>
        <translation>Quitar bloque</translation>
    </message>
</context>
<context>
    <name>kel::story::DrillLayout</name>
    <message>
        <source>a player stands outside the pitch</source>
        <translation>un jugador está fuera del campo</translation>
    </message>
    <message>
        <source>a player&apos;s number is not from %1 to %2</source>
        <translation>el dorsal de un jugador no va de %1 a %2</translation>
    </message>
    <message>
        <source>a member name is longer than %1 characters</source>
        <translation>un nombre de jugador tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>more than %1 own players</source>
        <translation>más de %1 jugadores propios</translation>
    </message>
    <message>
        <source>more than %1 opponents</source>
        <translation>más de %1 rivales</translation>
    </message>
    <message>
        <source>more than %1 neutral players</source>
        <translation>más de %1 comodines</translation>
    </message>
    <message>
        <source>more than one keeper of a side</source>
        <translation>más de un portero en un mismo equipo</translation>
    </message>
    <message>
        <source>more than %1 pieces of equipment and marks</source>
        <translation>más de %1 piezas de material y marcas</translation>
    </message>
    <message>
        <source>a mark&apos;s colour is none of the pen&apos;s</source>
        <translation>el color de una marca no es ninguno de los del lápiz</translation>
    </message>
    <message>
        <source>a piece of equipment is outside the pitch</source>
        <translation>una pieza de material está fuera del campo</translation>
    </message>
    <message>
        <source>a zone is outside the pitch</source>
        <translation>una zona está fuera del campo</translation>
    </message>
    <message>
        <source>a line is outside the pitch</source>
        <translation>una línea está fuera del campo</translation>
    </message>
    <message>
        <source>a text is outside the pitch</source>
        <translation>un texto está fuera del campo</translation>
    </message>
    <message>
        <source>a text&apos;s size is not from %1 to %2</source>
        <translation>el tamaño de un texto no va de %1 a %2</translation>
    </message>
    <message>
        <source>a text is longer than %1 characters</source>
        <translation>un texto tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>the title is longer than %1 characters</source>
        <translation>el título tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>the ball is outside the pitch</source>
        <translation>el balón está fuera del campo</translation>
    </message>
</context>
<context>
    <name>kel::story::Library</name>
    <message>
        <source>No category</source>
        <translation>Sin categoría</translation>
    </message>
    <message>
        <source>Warm-up</source>
        <translation>Calentamiento</translation>
    </message>
    <message>
        <source>Rondo / possession</source>
        <translation>Rondo / posesión</translation>
    </message>
    <message>
        <source>Passing</source>
        <translation>Pase</translation>
    </message>
    <message>
        <source>Dribbling</source>
        <translation>Regate</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Finalización</translation>
    </message>
    <message>
        <source>Defending</source>
        <translation>Defensa</translation>
    </message>
    <message>
        <source>Small-sided game</source>
        <translation>Partido reducido</translation>
    </message>
    <message>
        <source>Set piece</source>
        <translation>Balón parado</translation>
    </message>
    <message>
        <source>Tactics</source>
        <translation>Táctica</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Any age</source>
        <translation>Cualquier edad</translation>
    </message>
    <message>
        <source>Adults</source>
        <translation>Adultos</translation>
    </message>
</context>
<context>
    <name>kel::story::RecentBoards</name>
    <message>
        <source>Closed boards cannot be kept in &quot;%1&quot;: %2</source>
        <translation>Las pizarras cerradas no se pueden guardar en &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>no free name</source>
        <translation>no queda ningún nombre libre</translation>
    </message>
    <message>
        <source>This is not said again until Kelvaro starts anew.</source>
        <translation>No se volverá a avisar hasta que Kelvaro se inicie de nuevo.</translation>
    </message>
</context>
<context>
    <name>kel::story::Story</name>
    <message>
        <source>minutes</source>
        <translation>los minutos</translation>
    </message>
    <message>
        <source>the moment</source>
        <translation>el momento</translation>
    </message>
    <message>
        <source>the stretch to present</source>
        <translation>el tramo a presentar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a position (a share of the pitch, 0 to 1)</source>
        <translation>&quot;%1&quot; no es una posición (una fracción del campo, de 0 a 1)</translation>
    </message>
    <message>
        <source>a position must be 0..1 (a share of the pitch)</source>
        <translation>una posición debe ir de 0 a 1 (una fracción del campo)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the pen&apos;s colours</source>
        <translation>&quot;%1&quot; no es ninguno de los colores del lápiz</translation>
    </message>
    <message>
        <source>a player&apos;s number</source>
        <translation>el dorsal de un jugador</translation>
    </message>
    <message>
        <source>a defender&apos;s role is win or block</source>
        <translation>la función de un defensa es win o block</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is nothing a drill places</source>
        <translation>&quot;%1&quot; no es nada que un ejercicio pueda colocar</translation>
    </message>
    <message>
        <source>pitch comes before anything is placed</source>
        <translation>pitch va antes de colocar nada</translation>
    </message>
    <message>
        <source>pitch is full, half, half goal or grass</source>
        <translation>pitch es full, half, half goal o grass</translation>
    </message>
    <message>
        <source>a zone is rect or ellipse</source>
        <translation>una zona es rect o ellipse</translation>
    </message>
    <message>
        <source>a text&apos;s size</source>
        <translation>el tamaño de un texto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no line of a drill</source>
        <translation>&quot;%1&quot; no es una línea de un ejercicio</translation>
    </message>
    <message>
        <source>a drill&apos;s layout takes at most %1 lines</source>
        <translation>la colocación de un ejercicio ocupa como máximo %1 líneas</translation>
    </message>
    <message>
        <source>a coordinate</source>
        <translation>una coordenada</translation>
    </message>
    <message>
        <source>a virtual-key code</source>
        <translation>un código de tecla virtual</translation>
    </message>
    <message>
        <source>a picture format</source>
        <translation>un formato de imagen</translation>
    </message>
    <message>
        <source>unknown mouse button &quot;%1&quot;</source>
        <translation>botón del ratón desconocido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 up or %1 down</source>
        <translation>%1 up o %1 down</translation>
    </message>
    <message>
        <source>a flag</source>
        <translation>un indicador</translation>
    </message>
    <message>
        <source>a formation</source>
        <translation>un sistema</translation>
    </message>
    <message>
        <source>a board mode</source>
        <translation>un modo de pizarra</translation>
    </message>
    <message>
        <source>a member count</source>
        <translation>un número de jugadores</translation>
    </message>
    <message>
        <source>a list length</source>
        <translation>la longitud de una lista</translation>
    </message>
    <message>
        <source>the seed</source>
        <translation>la semilla</translation>
    </message>
    <message>
        <source>board</source>
        <translation>pizarra</translation>
    </message>
    <message>
        <source>team my or team enemy</source>
        <translation>team my o team enemy</translation>
    </message>
    <message>
        <source>members takes my|enemy, the count read, the list&apos;s length and the names</source>
        <translation>members lleva my|enemy, el número leído, la longitud de la lista y los nombres</translation>
    </message>
    <message>
        <source>members my or members enemy</source>
        <translation>members my o members enemy</translation>
    </message>
    <message>
        <source>more names than the list&apos;s length</source>
        <translation>más nombres que la longitud de la lista</translation>
    </message>
    <message>
        <source>more than %1 names</source>
        <translation>más de %1 nombres</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 aparece dos veces</translation>
    </message>
    <message>
        <source>coat is green or white</source>
        <translation>coat es green o white</translation>
    </message>
    <message>
        <source>flags are 0 or 1</source>
        <translation>los indicadores son 0 o 1</translation>
    </message>
    <message>
        <source>open takes a board mode %1</source>
        <translation>open lleva un modo de pizarra %1</translation>
    </message>
    <message>
        <source>this is not a saved Kelvaro board (it must begin with &quot;%1%2&quot;)</source>
        <translation>esto no es una pizarra guardada de Kelvaro (debe empezar por &quot;%1%2&quot;)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>\u must be followed by {HEX}</source>
        <translation>\u debe ir seguido de {HEX}</translation>
    </message>
    <message>
        <source>\u{...} takes 1 to 6 hex digits</source>
        <translation>\u{...} lleva de 1 a 6 cifras hexadecimales</translation>
    </message>
    <message>
        <source>\u{...} is not a character number</source>
        <translation>\u{...} no es un número de carácter</translation>
    </message>
    <message>
        <source>unknown escape \%1 in a quoted name</source>
        <translation>secuencia de escape desconocida \%1 en un nombre entre comillas</translation>
    </message>
    <message>
        <source>a quoted name is not closed</source>
        <translation>un nombre entre comillas no está cerrado</translation>
    </message>
    <message>
        <source>a quoted name must be followed by a blank</source>
        <translation>un nombre entre comillas debe ir seguido de un espacio</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>&quot;%1&quot; no es un número</translation>
    </message>
    <message>
        <source>%1 must be %2..%3</source>
        <translation>%1: debe ir de %2 a %3</translation>
    </message>
    <message>
        <source>%1 takes %2 argument(s)</source>
        <translation>%1 lleva %2 argumento(s)</translation>
    </message>
    <message>
        <source>the format version is not a number</source>
        <translation>la versión del formato no es un número</translation>
    </message>
    <message>
        <source>the %1 was saved by a newer Kelvaro (%2 format %3%4); this one reads format %5</source>
        <translation>este archivo (%1) se guardó con un Kelvaro más reciente (formato %2 %3%4); este lee el formato %5</translation>
    </message>
    <message>
        <source>, Kelvaro %1</source>
        <translation>, Kelvaro %1</translation>
    </message>
    <message>
        <source>unknown %1 format %2</source>
        <translation>formato %1 desconocido: %2</translation>
    </message>
    <message>
        <source>plan</source>
        <translation>plan de sesión</translation>
    </message>
    <message>
        <source>the ghost&apos;s input count</source>
        <translation>el número de acciones del fantasma</translation>
    </message>
    <message>
        <source>the ghost&apos;s length</source>
        <translation>la duración del fantasma</translation>
    </message>
    <message>
        <source>ghost lines need a board of format %1</source>
        <translation>las líneas ghost necesitan una pizarra de formato %1</translation>
    </message>
    <message>
        <source>ghost takes a count and a length, or an input</source>
        <translation>ghost lleva un número y una duración, o una acción</translation>
    </message>
    <message>
        <source>a board has one ghost</source>
        <translation>una pizarra tiene un solo fantasma</translation>
    </message>
    <message>
        <source>the ghost goes on past a day</source>
        <translation>el fantasma dura más de un día</translation>
    </message>
    <message>
        <source>a ghost line before &quot;ghost COUNT LENGTH&quot;</source>
        <translation>una línea ghost antes de &quot;ghost COUNT LENGTH&quot;</translation>
    </message>
    <message>
        <source>the ghost goes past its length</source>
        <translation>el fantasma sobrepasa su duración</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a ghost&apos;s input</source>
        <translation>&quot;%1&quot; no es una acción del fantasma</translation>
    </message>
    <message>
        <source>the ghost has more than its %1 inputs</source>
        <translation>el fantasma tiene más acciones que las %1 indicadas</translation>
    </message>
    <message>
        <source>the ghost has %1 of its %2 inputs</source>
        <translation>el fantasma tiene %1 de sus %2 acciones</translation>
    </message>
    <message>
        <source>the minutes</source>
        <translation>los minutos</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 está vacío</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 tiene más de %2 caracteres</translation>
    </message>
    <message>
        <source>%1 is one line (no line break in it)</source>
        <translation>%1 ocupa una sola línea (sin saltos de línea)</translation>
    </message>
    <message>
        <source>category is one of %1</source>
        <translation>category debe ser uno de estos: %1</translation>
    </message>
    <message>
        <source>age is U%1 to U%2 or adults</source>
        <translation>age va de U%1 a U%2, o adults</translation>
    </message>
    <message>
        <source>more than %1 %2 lines</source>
        <translation>más de %1 líneas %2</translation>
    </message>
    <message>
        <source>%1 is out of order (category, age, minutes, tag, point, notes, then seed)</source>
        <translation>%1 está fuera de orden (category, age, minutes, tag, point, notes y después seed)</translation>
    </message>
    <message>
        <source>members comes before the library&apos;s lines</source>
        <translation>members va antes de las líneas de la biblioteca</translation>
    </message>
</context>
<context>
    <name>kel::story::StoryFile</name>
    <message>
        <source>Saved boards (*.%1);;All files (*)</source>
        <translation>Pizarras guardadas (*.%1);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>No se puede abrir &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>it is too large to be %1</source>
        <translation>es demasiado grande para ser %1</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>no existe ese archivo</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>es una carpeta, no un archivo normal</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>no es texto UTF-8</translation>
    </message>
    <message>
        <source>a saved board</source>
        <translation>una pizarra guardada</translation>
    </message>
</context>
<context>
    <name>kel::video::BoardClip</name>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
</context>
<context>
    <name>kel::video::EncoderModule</name>
    <message>
        <source>%1: cannot be loaded</source>
        <translation>%1: no se puede cargar</translation>
    </message>
    <message>
        <source>%1 is not this program&apos;s video module</source>
        <translation>%1 no es el módulo de vídeo de este programa</translation>
    </message>
    <message>
        <source>%1 belongs to another build of the program (version %2, this one needs %3)</source>
        <translation>%1 pertenece a otra compilación del programa (versión %2; esta necesita la %3)</translation>
    </message>
    <message>
        <source>install the package kelvaro-video</source>
        <translation>instale el paquete kelvaro-video</translation>
    </message>
    <message>
        <source>build the program with FFmpeg&apos;s libraries installed (libavcodec, libavformat, libavfilter, libswscale, libavutil: see scripts/packages.txt)</source>
        <translation>compile el programa con las bibliotecas de FFmpeg instaladas (libavcodec, libavformat, libavfilter, libswscale, libavutil: ver scripts/packages.txt)</translation>
    </message>
    <message>
        <source>no folder to look in</source>
        <translation>no hay ninguna carpeta donde buscar</translation>
    </message>
    <message>
        <source>%1 is in none of %2</source>
        <translation>%1 no está en ninguna de estas: %2</translation>
    </message>
    <message>
        <source>the video encoder module cannot be loaded: %1; %2</source>
        <translation>no se puede cargar el módulo codificador de vídeo: %1; %2</translation>
    </message>
</context>
<context>
    <name>kel::video::StoryVideo</name>
    <message>
        <source>the story cannot be played: %1</source>
        <translation>la grabación no se puede reproducir: %1</translation>
    </message>
    <message>
        <source>the story ends before the video&apos;s start</source>
        <translation>la grabación termina antes del inicio del vídeo</translation>
    </message>
    <message>
        <source>the story&apos;s board ended: %1</source>
        <translation>la pizarra de la grabación terminó: %1</translation>
    </message>
</context>
<context>
    <name>kel::video::VideoEncoder</name>
    <message>
        <source>the frame rate is 1 to 100 per second</source>
        <translation>la frecuencia de fotogramas va de 1 a 100 por segundo</translation>
    </message>
    <message>
        <source>a GIF plays at most %1 frames per second</source>
        <translation>un GIF se reproduce como máximo a %1 fotogramas por segundo</translation>
    </message>
    <message>
        <source>the video encoder module cannot start (version %1)</source>
        <translation>el módulo codificador de vídeo no puede arrancar (versión %1)</translation>
    </message>
    <message>
        <source>the video is not open</source>
        <translation>el vídeo no está abierto</translation>
    </message>
</context>
<context>
    <name>kel::video::VideoMaker</name>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>A video is being made; wait for it or cancel it.</source>
        <translation>Se está creando un vídeo; espere a que termine o cancélelo.</translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation>GIF animado (*.gif)</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation>Vídeo MP4 (*.mp4)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Making the video…</source>
        <translation>Creando el vídeo…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Frame %1 of %2, about %3 left</source>
        <translation>Fotograma %1 de %2, quedan unos %3</translation>
    </message>
    <message>
        <source>The video cannot be made: %1</source>
        <translation>No se puede crear el vídeo: %1</translation>
    </message>
</context>
<context>
    <name>kel::video::VideoOptionsDialog</name>
    <message>
        <source>Make a video</source>
        <translation>Crear un vídeo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>MP4 video</source>
        <translation>Vídeo MP4</translation>
    </message>
    <message>
        <source>Animated GIF</source>
        <translation>GIF animado</translation>
    </message>
    <message>
        <source>Frames per second</source>
        <translation>Fotogramas por segundo</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>719 × 640</source>
        <translation>719 × 640</translation>
    </message>
    <message>
        <source>1438 × 1280 (2×)</source>
        <translation>1438 × 1280 (2×)</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>From the last Enter to the end</source>
        <translation>Desde el último Intro hasta el final</translation>
    </message>
    <message>
        <source>From the last Enter to now</source>
        <translation>Desde el último Intro hasta ahora</translation>
    </message>
    <message>
        <source>The whole story (%1)</source>
        <translation>Toda la grabación (%1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The marked stretch, in to out (%1)</source>
        <translation>El tramo marcado, de entrada a salida (%1)</translation>
    </message>
    <message>
        <source>Save video…</source>
        <translation>Guardar vídeo…</translation>
    </message>
    <message>
        <source>With ghosts: what really happened, see-through</source>
        <translation>Con fantasmas: lo que pasó de verdad, en transparencia</translation>
    </message>
</context>
</TS>
