<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>HelpWindow</name>
    <message>
        <source>&lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; choose the previous or the next program.</source>
        <translation>&lt;b&gt;Arriba&lt;/b&gt; y &lt;b&gt;Abajo&lt;/b&gt; eligen el programa anterior o el siguiente.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Page Up&lt;/b&gt; and &lt;b&gt;Page Down&lt;/b&gt; move a page up or down the list.</source>
        <translation>&lt;b&gt;Re Pág&lt;/b&gt; y &lt;b&gt;Av Pág&lt;/b&gt; suben o bajan una página en la lista.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Home&lt;/b&gt; and &lt;b&gt;End&lt;/b&gt;, in the list, choose the first or the last program.</source>
        <translation>&lt;b&gt;Inicio&lt;/b&gt; y &lt;b&gt;Fin&lt;/b&gt;, en la lista, eligen el primer o el último programa.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Return&lt;/b&gt;, a double-click or &lt;b&gt;Start&lt;/b&gt; starts the chosen program in a window of its own; the launcher stays open.</source>
        <translation>&lt;b&gt;Intro&lt;/b&gt;, un doble clic o &lt;b&gt;Iniciar&lt;/b&gt; inicia el programa elegido en una ventana propia; el lanzador sigue abierto.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Escape&lt;/b&gt; empties the filter and gives the whole list back; the chosen program stays chosen.</source>
        <translation>&lt;b&gt;Esc&lt;/b&gt; vacía el filtro y devuelve la lista entera; el programa elegido sigue elegido.</translation>
    </message>
    <message>
        <source>Typing while the list has the focus goes on in the filter.</source>
        <translation>Lo que se escribe mientras la lista tiene el foco va al filtro.</translation>
    </message>
    <message>
        <source>&lt;b&gt;F1&lt;/b&gt; or &lt;b&gt;Help&lt;/b&gt; opens this help; &lt;b&gt;Ctrl+W&lt;/b&gt; or &lt;b&gt;Ctrl+Q&lt;/b&gt; closes the launcher.</source>
        <translation>&lt;b&gt;F1&lt;/b&gt; o &lt;b&gt;Ayuda&lt;/b&gt; abre esta ayuda; &lt;b&gt;Ctrl+W&lt;/b&gt; o &lt;b&gt;Ctrl+Q&lt;/b&gt; cierra el lanzador.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Version %1. Licence: %2. The toolbox is free software: you may use, copy, change and share it under the terms of that licence, whose text comes with it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Versión %1. Licencia: %2. La caja de herramientas es software libre: puede usarla, copiarla, modificarla y compartirla en los términos de esa licencia, cuyo texto la acompaña.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 small programs, one window each, answer the questions of elementary number theory. The launcher lists them by subject (%2), each with its name, the title of its window and what it answers.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 pequeños programas, cada uno en su ventana, responden a preguntas de la teoría elemental de números. El lanzador los agrupa por tema (%2), cada uno con su nombre, el título de su ventana y lo que responde.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>&lt;p&gt;In a program, type whole numbers into its boxes, click RUN and read the answer; CLEAR empties the boxes and EXIT closes the window.&lt;/p&gt;</source>
        <translation>&lt;p&gt;En un programa, escriba números enteros en sus casillas, pulse RUN y lea la respuesta; CLEAR vacía las casillas y EXIT cierra la ventana.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Finding a program&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Buscar un programa&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Type words of what you look for into &lt;b&gt;Find&lt;/b&gt;, such as prime, twin, residue, mod or pi: the list narrows as you type. A word is found inside a program&apos;s file name, or at the start of a word of its name, of what it answers, of its subject or of its search words, so that pi finds the digits of pi and not the primes. Every word typed must be found.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Escriba palabras de lo que busca en &lt;b&gt;Buscar&lt;/b&gt;, como primo, gemelos, residuo, mod o pi: la lista se reduce mientras escribe. Una palabra se encuentra dentro del nombre de archivo de un programa, o al principio de una palabra de su nombre, de lo que responde, de su tema o de sus palabras clave, de modo que pi encuentra las cifras de pi y no los primos. También se encuentran las palabras en inglés. Cada palabra escrita debe encontrarse.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A greyed program, marked (not available), is not built or not installed, and cannot be started.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un programa en gris, marcado (no disponible), no está compilado o no está instalado, y no se puede iniciar.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Keys&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Teclas&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In this window, &lt;b&gt;Escape&lt;/b&gt; or &lt;b&gt;Ctrl+W&lt;/b&gt; closes it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;En esta ventana, &lt;b&gt;Esc&lt;/b&gt; o &lt;b&gt;Ctrl+W&lt;/b&gt; la cierra.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1: Help and About</source>
        <translation>%1: ayuda y acerca de</translation>
    </message>
    <message>
        <source>The toolbox&apos;s version and licence, how to find and start a program, and the keys. Escape closes it.</source>
        <translation>La versión y la licencia de la caja de herramientas, cómo buscar e iniciar un programa, y las teclas. Esc la cierra.</translation>
    </message>
    <message>
        <source>Help and About</source>
        <translation>Ayuda y acerca de</translation>
    </message>
    <message>
        <source>The help text; the arrow keys and Page Up and Page Down move through it.</source>
        <translation>El texto de la ayuda; las flechas y Re Pág y Av Pág lo recorren.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Closes the help.</source>
        <translation>Cierra la ayuda.</translation>
    </message>
</context>
<context>
    <name>LauncherWindow</name>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>a word of what you look for: prime, twin, residue, mod, pi</source>
        <translation>una palabra de lo que busca: primo, gemelos, residuo, mod, pi</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Narrows the list to the programs whose name or description holds the words typed. Up and Down choose a program, Return starts it.</source>
        <translation>Reduce la lista a los programas cuyo nombre o descripción contiene las palabras escritas. Arriba y Abajo eligen un programa, Intro lo inicia.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>What it answers</source>
        <translation>Qué responde</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>The programs of the toolbox, grouped by subject. Return or a double-click starts the chosen program.</source>
        <translation>Los programas de la caja de herramientas, agrupados por tema. Intro o un doble clic inicia el programa elegido.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Starts the chosen program in a window of its own.</source>
        <translation>Inicia el programa elegido en una ventana propia.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Opens the toolbox&apos;s help and About: its name, version and licence.</source>
        <translation>Abre la ayuda y la información de la caja de herramientas: su nombre, versión y licencia.</translation>
    </message>
    <message>
        <source>Help and About (F1)</source>
        <translation>Ayuda y acerca de (F1)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Vaciar el filtro</translation>
    </message>
    <message>
        <source> (not available)</source>
        <translation> (no disponible)</translation>
    </message>
    <message>
        <source>No program matches these words.</source>
        <translation>Ningún programa coincide con estas palabras.</translation>
    </message>
    <message>
        <source>%1 is not available: it is not built or installed.</source>
        <translation>%1 no está disponible: no está compilado o no está instalado.</translation>
    </message>
    <message>
        <source>Started %1.</source>
        <translation>%1 iniciado.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 no se pudo iniciar.</translation>
    </message>
</context>
<context>
    <name>catalogue</name>
    <message>
        <source>primes and factors</source>
        <translation>primos y factores</translation>
    </message>
    <message>
        <source>modular arithmetic</source>
        <translation>aritmética modular</translation>
    </message>
    <message>
        <source>divisors and aliquot sequences</source>
        <translation>divisores y sucesiones alícuotas</translation>
    </message>
    <message>
        <source>equations in integers</source>
        <translation>ecuaciones en números enteros</translation>
    </message>
    <message>
        <source>sequences and expansions</source>
        <translation>sucesiones y desarrollos</translation>
    </message>
    <message>
        <source>Primality Test</source>
        <translation>Test de primalidad</translation>
    </message>
    <message>
        <source>whether N is prime, and if not its smallest divisor</source>
        <translation>si N es primo y, si no lo es, su menor divisor</translation>
    </message>
    <message>
        <source>prime,primality,divisor,factor</source>
        <translation>primo, primalidad, divisor, factor</translation>
    </message>
    <message>
        <source>Next Prime</source>
        <translation>Siguiente primo</translation>
    </message>
    <message>
        <source>the smallest prime above N</source>
        <translation>el menor primo mayor que N</translation>
    </message>
    <message>
        <source>prime,next prime</source>
        <translation>primo, siguiente primo</translation>
    </message>
    <message>
        <source>Prime Factors</source>
        <translation>Factorización en primos</translation>
    </message>
    <message>
        <source>the prime factors of N</source>
        <translation>los factores primos de N</translation>
    </message>
    <message>
        <source>prime,factor,factorization,factorisation</source>
        <translation>primo, factor, factorización, descomposición</translation>
    </message>
    <message>
        <source>Twin Primes</source>
        <translation>Primos gemelos</translation>
    </message>
    <message>
        <source>the first twenty twin-prime pairs from N on</source>
        <translation>los veinte primeros pares de primos gemelos a partir de N</translation>
    </message>
    <message>
        <source>prime,twin,twin primes</source>
        <translation>primo, gemelos, primos gemelos</translation>
    </message>
    <message>
        <source>Prime Pairs p and 2p + 1</source>
        <translation>Pares de primos p y 2p + 1</translation>
    </message>
    <message>
        <source>the primes p of a range for which 2p + 1 is prime too</source>
        <translation>los primos p de un intervalo para los que 2p + 1 también es primo</translation>
    </message>
    <message>
        <source>prime,safe prime,2p+1</source>
        <translation>primo, primo seguro, 2p+1</translation>
    </message>
    <message>
        <source>Prime Deserts</source>
        <translation>Desiertos de primos</translation>
    </message>
    <message>
        <source>the widest gap between consecutive primes in a range</source>
        <translation>el mayor hueco entre primos consecutivos de un intervalo</translation>
    </message>
    <message>
        <source>prime,gap,prime gap</source>
        <translation>primo, hueco, hueco entre primos</translation>
    </message>
    <message>
        <source>Primes in a Range</source>
        <translation>Primos de un intervalo</translation>
    </message>
    <message>
        <source>all primes of a range and their count</source>
        <translation>todos los primos de un intervalo y cuántos son</translation>
    </message>
    <message>
        <source>prime,list,count,sieve</source>
        <translation>primo, lista, cuenta, criba</translation>
    </message>
    <message>
        <source>Primes of x² - x + 41</source>
        <translation>Primos de la forma x² - x + 41</translation>
    </message>
    <message>
        <source>which values of x^2 - x + 41 are prime over a range of x</source>
        <translation>qué valores de x^2 - x + 41 son primos para x en un intervalo</translation>
    </message>
    <message>
        <source>prime,polynomial,quadratic</source>
        <translation>primo, polinomio, cuadrático</translation>
    </message>
    <message>
        <source>Sums of Two Primes</source>
        <translation>Sumas de dos primos</translation>
    </message>
    <message>
        <source>every way of writing an even N as a sum of two primes</source>
        <translation>todas las formas de escribir un N par como suma de dos primos</translation>
    </message>
    <message>
        <source>prime,sum,even,two primes</source>
        <translation>primo, suma, par, dos primos</translation>
    </message>
    <message>
        <source>Modular Power</source>
        <translation>Potencia modular</translation>
    </message>
    <message>
        <source>A^B mod C</source>
        <translation>A^B mod C</translation>
    </message>
    <message>
        <source>modular,power,exponent,remainder,mod</source>
        <translation>modular, potencia, exponente, resto, mod</translation>
    </message>
    <message>
        <source>Order Modulo a Prime</source>
        <translation>Orden módulo un primo</translation>
    </message>
    <message>
        <source>the order of A modulo a prime P</source>
        <translation>el orden de A módulo un primo P</translation>
    </message>
    <message>
        <source>modular,order,primitive root,prime modulus</source>
        <translation>modular, orden, raíz primitiva, módulo primo</translation>
    </message>
    <message>
        <source>Quadratic Residues</source>
        <translation>Residuos cuadráticos</translation>
    </message>
    <message>
        <source>the quadratic residues and non-residues of a prime</source>
        <translation>los residuos y no residuos cuadráticos de un primo</translation>
    </message>
    <message>
        <source>modular,residue,quadratic residue,non-residue,prime modulus</source>
        <translation>modular, residuo, residuo cuadrático, no residuo, módulo primo</translation>
    </message>
    <message>
        <source>Least Non-Residue, Prim. Root</source>
        <translation>Menor no residuo, raíz prim.</translation>
    </message>
    <message>
        <source>the least quadratic non-residue and least primitive root of a prime</source>
        <translation>el menor no residuo cuadrático y la menor raíz primitiva de un primo</translation>
    </message>
    <message>
        <source>modular,residue,non-residue,primitive root,prime modulus</source>
        <translation>modular, residuo, no residuo, raíz primitiva, módulo primo</translation>
    </message>
    <message>
        <source>Square Roots Modulo a Prime</source>
        <translation>Raíces cuadradas módulo P</translation>
    </message>
    <message>
        <source>the solutions of X^2 = A (mod P)</source>
        <translation>las soluciones de X^2 = A (mod P)</translation>
    </message>
    <message>
        <source>modular,square root,congruence,residue,prime modulus</source>
        <translation>modular, raíz cuadrada, congruencia, residuo, módulo primo</translation>
    </message>
    <message>
        <source>Proper Divisors</source>
        <translation>Divisores propios</translation>
    </message>
    <message>
        <source>the proper divisors of N, their count and sum</source>
        <translation>los divisores propios de N, cuántos son y su suma</translation>
    </message>
    <message>
        <source>divisor,sum of divisors,perfect</source>
        <translation>divisor, suma de divisores, perfecto</translation>
    </message>
    <message>
        <source>Amicable Numbers</source>
        <translation>Números amigos</translation>
    </message>
    <message>
        <source>the amicable numbers below 100000</source>
        <translation>los números amigos menores que 100000</translation>
    </message>
    <message>
        <source>amicable,divisor,pairs</source>
        <translation>amigos, divisor, pares</translation>
    </message>
    <message>
        <source>Aliquot Sequences</source>
        <translation>Sucesiones alícuotas</translation>
    </message>
    <message>
        <source>the aliquot sequence of N and how it ends</source>
        <translation>la sucesión alícuota de N y cómo termina</translation>
    </message>
    <message>
        <source>aliquot,divisor,sequence</source>
        <translation>alícuota, divisor, sucesión</translation>
    </message>
    <message>
        <source>Sums of Two Squares</source>
        <translation>Sumas de dos cuadrados</translation>
    </message>
    <message>
        <source>the ways of writing N as X^2 + Y^2</source>
        <translation>las formas de escribir N como X^2 + Y^2</translation>
    </message>
    <message>
        <source>squares,sum of two squares,equation</source>
        <translation>cuadrados, suma de dos cuadrados, ecuación</translation>
    </message>
    <message>
        <source>Linear Equation Ax + By = C</source>
        <translation>Ecuación lineal Ax + By = C</translation>
    </message>
    <message>
        <source>the positive solutions of Ax + By = C</source>
        <translation>las soluciones positivas de Ax + By = C</translation>
    </message>
    <message>
        <source>linear equation,equation,integer solutions</source>
        <translation>ecuación lineal, ecuación, soluciones enteras, diofántica</translation>
    </message>
    <message>
        <source>Equation K = A² - B³</source>
        <translation>Ecuación K = A² - B³</translation>
    </message>
    <message>
        <source>the solutions of K = A^2 - B^3 up to a limit</source>
        <translation>las soluciones de K = A^2 - B^3 hasta un límite</translation>
    </message>
    <message>
        <source>elliptic curve,cubic,equation</source>
        <translation>curva elíptica, cúbica, ecuación</translation>
    </message>
    <message>
        <source>Pythagorean Triples</source>
        <translation>Ternas pitagóricas</translation>
    </message>
    <message>
        <source>the Pythagorean triple built from M and N</source>
        <translation>la terna pitagórica construida a partir de M y N</translation>
    </message>
    <message>
        <source>pythagorean,triple,triangle,hypotenuse</source>
        <translation>pitagórica, terna, triángulo, hipotenusa</translation>
    </message>
    <message>
        <source>Sum of Two Predecessors</source>
        <translation>Suma de los dos anteriores</translation>
    </message>
    <message>
        <source>the first 73 terms of the sum-of-two-predecessors sequence</source>
        <translation>los 73 primeros términos de la sucesión en la que cada término es la suma de los dos anteriores</translation>
    </message>
    <message>
        <source>sequence,recurrence</source>
        <translation>sucesión, recurrencia</translation>
    </message>
    <message>
        <source>The 3n + 1 Sequence</source>
        <translation>La sucesión 3n + 1</translation>
    </message>
    <message>
        <source>the 3n+1 sequence of N</source>
        <translation>la sucesión 3n+1 de N</translation>
    </message>
    <message>
        <source>sequence,3n+1,collatz</source>
        <translation>sucesión, 3n+1, collatz</translation>
    </message>
    <message>
        <source>Row of the Binomial Triangle</source>
        <translation>Fila del triángulo binomial</translation>
    </message>
    <message>
        <source>row N of the binomial triangle</source>
        <translation>la fila N del triángulo binomial</translation>
    </message>
    <message>
        <source>binomial,triangle,coefficients,pascal</source>
        <translation>binomial, triángulo, coeficientes binomiales, pascal</translation>
    </message>
    <message>
        <source>Continued Fraction of √S</source>
        <translation>Fracción continua de √S</translation>
    </message>
    <message>
        <source>the continued fraction of the square root of S</source>
        <translation>la fracción continua de la raíz cuadrada de S</translation>
    </message>
    <message>
        <source>continued fraction,square root</source>
        <translation>fracción continua, raíz cuadrada</translation>
    </message>
    <message>
        <source>Fractions Converging to √2</source>
        <translation>Fracciones que convergen a √2</translation>
    </message>
    <message>
        <source>the first 30 fractions converging to the square root of 2</source>
        <translation>las 30 primeras fracciones que convergen a la raíz cuadrada de 2</translation>
    </message>
    <message>
        <source>square root,fraction,convergents,continued fraction</source>
        <translation>raíz cuadrada, fracción, reducidas, fracción continua</translation>
    </message>
    <message>
        <source>Digits of Pi</source>
        <translation>Cifras de pi</translation>
    </message>
    <message>
        <source>up to 10000 digits of pi</source>
        <translation>hasta 10000 cifras de pi</translation>
    </message>
    <message>
        <source>pi,digits</source>
        <translation>pi, cifras, dígitos</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: number-theory-toolbox [--help | --version | --list] [QT-OPTION]...</source>
        <translation>Uso: number-theory-toolbox [--help | --version | --list] [OPCIÓN-QT]...</translation>
    </message>
    <message>
        <source>Opens the window of the %1, which lists its %2 programs
of elementary number theory by subject. Type words of what you look for to
narrow the list; Return starts the chosen program in a window of its own.</source>
        <translation>Abre la ventana de %1, que agrupa por tema sus %2
programas de teoría elemental de números. Escriba palabras de lo que busca
para reducir la lista; Intro inicia el programa elegido en una ventana propia.</translation>
    </message>
    <message>
        <source>  -h, --help     print this help and exit
      --version  print the version and the licence and exit
      --list     print a line per program and exit: its file name, its menu
                 name, its subject, what it answers and the program that would
                 start ("-" where there is none), separated by tabs</source>
        <translation>  -h, --help     mostrar esta ayuda y salir
      --version  mostrar la versión y la licencia y salir
      --list     mostrar una línea por programa y salir: su nombre de archivo,
                 su nombre, su tema, lo que responde y el programa que se
                 iniciaría ("-" si no hay ninguno), separados por tabuladores</translation>
    </message>
    <message>
        <source>Qt's standard options, such as -platform NAME, -style NAME and -reverse, are
handed to Qt.</source>
        <translation>Las opciones estándar de Qt, como -platform NOMBRE, -style NOMBRE y -reverse,
se pasan a Qt.</translation>
    </message>
</context>
<context>
    <name>metainfo</name>
    <message>
        <source>Small programs that answer questions of elementary number theory</source>
        <translation>Pequeños programas que responden a preguntas de la teoría elemental de números</translation>
    </message>
</context>
</TS>
